#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Value.h"

namespace tandix::backend {

// A full sync holds a few thousand values. Each costs some hundred bytes once parsed, so a body of a megabyte of
// empty lists would otherwise cost forty.
inline constexpr std::size_t MaxBodyValues = 100'000;

// What the frame must know of a JSON body before it trusts the sender, found without building the body.
struct BodyOutline {
    enum class Kind { Object, OtherJson, NotJson, TooManyValues };

    Kind kind = Kind::NotJson;
    std::string salt;  // what json::Parse would read as the object's "salt" text; empty when it has none
};

// Values are counted as json::Parse would hold them, containers included; nesting is bounded as there.
BodyOutline OutlineOf(std::string_view body, std::size_t maxValues = MaxBodyValues);

// Nothing when the text is not JSON or holds more than `maxValues` values.
std::optional<json::Value> ParseBody(std::string_view body, std::size_t maxValues = MaxBodyValues);

}  // namespace tandix::backend
