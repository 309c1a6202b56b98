#pragma once

#include <string>
#include <vector>

namespace tandix {

/// Offer ids that are not settled yet, kept as a comma-joined list under one key of the device's store.
class PendingOffers {
public:
    explicit PendingOffers(std::string key) : _key(std::move(key)) {}

    /// An id with a comma would come back from the store as several.
    static bool CanHold(const std::string& id) { return id.find(',') == std::string::npos; }

    /// Takes in what an earlier run stored.
    void Load();
    /// False for an id that is empty, pending already or cannot be held.
    bool Add(const std::string& id);
    void Remove(const std::string& id);
    const std::vector<std::string>& Ids() const { return _ids; }

private:
    bool Insert(const std::string& id);
    void Store() const;

    std::string _key;
    std::vector<std::string> _ids;
};

}  // namespace tandix
