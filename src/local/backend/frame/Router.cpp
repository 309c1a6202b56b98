/*
 * Holds routes in a map keyed by method and path, which Insert fills and Find searches.
 */
#include "local/backend/frame/Router.h"

#include <stdexcept>

namespace tandix::backend {

Router::Route& Router::AddPlain(HttpMethod method, std::string_view path, PlainHandler handler) {
    return Insert(method, path, {.plainHandler = std::move(handler)});
}

const Router::Route* Router::Find(HttpMethod method, const std::string& path) const {
    auto found = _routes.find({method, path});
    if (found == _routes.end()) found = _routes.find({method, path.substr(0, path.rfind('/') + 1) + "*"});
    return found == _routes.end() ? nullptr : &found->second;
}

std::set<std::string> Router::PathsMovingGoods() const {
    std::set<std::string> paths;
    for (const auto& [key, route] : _routes) {
        if (route.movesGoods) paths.insert(key.second);
    }
    return paths;
}

Router::Route& Router::Insert(HttpMethod method, std::string_view path, Route route) {
    // A std::map leaves its entries in place as it grows, so callers may keep the returned
    // reference to adjust the route.
    const auto [position, isNew] = _routes.try_emplace({method, std::string(path)}, std::move(route));
    if (!isNew) throw std::logic_error("two handlers for " + std::string(path));
    return position->second;
}

}  // namespace tandix::backend
