#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Styles.h"
#include "platform/ui/Widget.h"

namespace tandix {

enum class ProductTypes;
class LabelWidget;

/// Something sold for money.
struct PaidOffer {
    std::string amountText;
    std::string productId;
    std::string discountText;  // empty hides the badge
};

/// The offer paid with gold or a video, as it stands now.
struct LimitedOffer {
    std::string amountText;
    int coinCost = 0;  // 0 or less: paid with a video
    int limit = 0;     // 0 for no limit
    int remaining = 0;
    int secondsToRefresh = 0;

    bool IsSoldOut() const { return limit != 0 && remaining <= 0; }
};

/// A section of the store that sells one kind of goods: the player's balance, one limited offer and three paid ones.
/// It is as wide as its parent, and brings its own title.
class OfferPanel : public Widget {
public:
    struct Goods {
        const char* name;  // what the names of its buttons start with
        const char* title;
        const char* slogan;
        const char* icon;
        Swatch hue;
        const char* videoPlacement;
        const char* goldTransaction;
    };

    const Goods& GetGoods() const { return _goods; }
    /// Restocks it first, if that is due.
    virtual LimitedOffer GetLimitedOffer() = 0;
    virtual void GrantLimitedOffer() = 0;
    /// After a limited offer bought with gold is granted.
    virtual void OnLimitedOfferBoughtWithGold() {}
    virtual std::optional<ProductTypes> FindProduct(const std::string& productId) const = 0;

protected:
    explicit OfferPanel(const Goods& goods) : _goods(goods) {}

    virtual std::string GetBalanceText() const = 0;
    virtual std::vector<PaidOffer> GetPaidOffers() const = 0;

    void ArrangeOffers();
    void ShowBalance();

private:
    void BuildLayout() final;

    Goods _goods;
    Handle<LabelWidget> _balanceText;
    Handle<class LimitedOfferItem> _limitedOffer;
    Handle<Widget> _paidItems;
};

}  // namespace tandix
