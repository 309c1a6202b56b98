/*
 * Simulates a store with a ledger on disk of unconfirmed and owned receipts. A purchase goes
 * through a dialog to Pay, which records a signed receipt as unconfirmed before Deliver hands it
 * to the listener. ConfirmPendingPurchase then removes it, keeping it as owned unless the product
 * is consumable. Unconfirmed receipts are delivered again at the next Initialize, which must come
 * before any other call because it sets the listener, ledger and listings. Listener calls are put
 * off by at least a frame.
 */
#include "local/sdk/LocalInAppPurchases.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "local/sdk/StandInPictures.h"
#include "local/sdk/SystemDialog.h"
#include "platform/device/Device.h"
#include "platform/runtime/Saturating.h"
#include "platform/runtime/WallClock.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace tandix {

namespace {

using backend::StoreReceipt;

constexpr int64_t SecondsPerDay = 86400;

std::string LedgerPath() {
    return Files::DataPath("store_ledger.json");
}

/// How long a subscription bought now runs, as the store's console would set it.
int TermDays(const std::string& id) {
    // A missing, zero or negative setting gives 7 days.
    const int days = Settings::Get("localSubscriptionDays")[id].AsInt();
    return days > 0 ? days : 7;
}

// The transaction id is passed separately because it can differ from the receipt's order: a
// restored purchase keeps its order but gets a new transaction.
void Hold(PurchasableProduct& product, const StoreReceipt& receipt, const std::string& transactionId) {
    product.hasReceipt = true;
    product.receipt = json::Write(receipt);
    product.transactionID = transactionId;
}

Ui Summary(const PurchasableProduct::Metadata& product) {
    const Ui names =
        Column({Label(product.localizedTitle, Theme::Strong).FontSize(48).Lines(2), Label("Tandix", Theme::Caption)});
    const Ui total = Row({Label("Total"), Spacer(), Label(product.localizedPriceString, Theme::Strong)});
    return Well({Row({Picture(StandInPicture::AppIcon).Size(160), names.AlignItems(Align::Start).Gap(0).Grow()})
                     .Gap(28)
                     .FillWidth(),
                 Divider(), total.FillWidth()});
}

}  // namespace

void LocalInAppPurchases::Initialize(const std::vector<Definition>& products, Listener listener) {
    _listener = std::move(listener);
    // A missing or unreadable ledger counts as an empty one.
    _ledger = json::Read<Ledger>(Files::Read(LedgerPath()).value_or("")).value_or(Ledger{});
    for (const auto& [id, kind, title, price] : products) {
        // For example, 4.994 becomes 499.4 cents, rounds to 499 and is listed as 4.99.
        const double dollars = std::round(price * 100.0) / 100;  // a store charges whole cents
        const PurchasableProduct::Metadata metadata{fmt::format("${:.2f}", dollars), title, "USD", dollars};
        _listings[id] = {kind, {.id = id, .storeSpecificId = id, .availableToPurchase = true, .metadata = metadata}};
    }
    // A running subscription is known by its receipt from the start, as the store tells whether it still runs.
    for (const StoreReceipt& receipt : _ledger.owned) {
        const auto listing = _listings.find(receipt.productId);
        if (listing != _listings.end() && listing->second.kind == Kind::Subscription) {
            Hold(listing->second.product, receipt, receipt.orderId);
        }
    }
    // Comes after the receipts are put on the listings, so that those already lapsed are taken off
    // again before the listener hears of the products.
    DropLapsed();
    AfterFrames(1, [this] {
        _listener.onInitialized();
        // These were paid for but never confirmed, for instance because the game closed in
        // between. Deliver waits another frame for each, so the listener cannot change the ledger
        // while this loop reads it.
        for (const StoreReceipt& receipt : _ledger.unconfirmed) Deliver(receipt, receipt.orderId);
    });
}

const PurchasableProduct* LocalInAppPurchases::FindProduct(const std::string& id) const {
    // Every lookup first drops lapsed subscriptions. The pointer returned leads into the map, so a
    // later lookup or delivery may change the product behind it.
    DropLapsed();
    const auto listing = _listings.find(id);
    return listing == _listings.end() ? nullptr : &listing->second.product;
}

void LocalInAppPurchases::InitiatePurchase(const std::string& id) {
    const PurchasableProduct* product = FindProduct(id);
    if (!product) return Refuse(id, PurchaseFailureReason::ProductUnavailable);
    // FindProduct has just dropped what lapsed, so a subscription that ran out is not found here
    // and can be bought again. Anything still owned is delivered again without a dialog.
    const auto owned = std::ranges::find(_ledger.owned, id, &StoreReceipt::productId);
    if (owned != _ledger.owned.end()) return Restore(*owned);
    const bool isPaidFor = std::ranges::count(_ledger.unconfirmed, id, &StoreReceipt::productId) > 0;
    // Consumables may be bought again while an earlier one awaits confirmation. Other products may
    // not, as confirming both would enter them as owned twice.
    if (isPaidFor && _listings.at(id).kind != Kind::Consumable) {
        return Refuse(id, PurchaseFailureReason::ExistingPurchasePending);
    }

    SystemDialog& dialog = SystemDialog::Show("Test Purchase");
    dialog.OnDismissed = {this, [this, id] { Refuse(id, PurchaseFailureReason::UserCancelled); }};
    dialog.Add(Summary(product->metadata));
    if (_listings.at(id).kind == Kind::Subscription) {
        dialog.Add(Label(fmt::format("A test subscription runs for {} days and is not renewed.", TermDays(id)))
                       .Lines(2)
                       .FillWidth());
    }
    dialog.Add(Label("You will not be charged."));
    dialog.Add(Button("Buy").Named("store-pay").OnTap(this, [this, id, &dialog] {
        dialog.Close();
        Pay(id);
    }));
    dialog.Add(
        Button("Decline the card", Theme::Grey).Compact().Named("store-decline").OnTap(this, [this, id, &dialog] {
            dialog.Close();
            Refuse(id, PurchaseFailureReason::PaymentDeclined);
        }));
}

void LocalInAppPurchases::Pay(const std::string& id) {
    // Checked on payment, not when the dialog opens, since the connection may drop while it is
    // showing.
    if (!Device::IsOnline()) return Refuse(id, PurchaseFailureReason::PurchasingUnavailable);
    StoreReceipt receipt{.orderId = crypto::NewGuid(), .productId = id};
    // Only subscriptions get an end. Bought at second 1000000 for 7 days, one ends at 1000000 + 7
    // * 86400 = 1604800.
    if (_listings.at(id).kind == Kind::Subscription)
        receipt.expiresAt = WallClock::Now() + TermDays(id) * SecondsPerDay;
    // Signed last, when the order, product and expiry are all set; changing a signed field
    // afterwards could spoil the signature.
    receipt.signature = receipt.SignatureUnder(Settings::Get(StoreReceipt::KeySetting).AsText());
    _ledger.unconfirmed.push_back(receipt);
    // The receipt must be on disk before delivery, or a crash before confirmation would lose a
    // paid purchase. If saving fails, it is taken out again so that memory matches the file.
    if (!SaveLedger()) {
        _ledger.unconfirmed.pop_back();
        return Refuse(id, PurchaseFailureReason::Unknown);
    }
    Deliver(receipt, receipt.orderId);
}

void LocalInAppPurchases::Refuse(const std::string& id, PurchaseFailureReason reason) {
    // The listener gets a bare product with nothing but its ids, which also works for an id that
    // has no listing.
    AfterFrames(1, [this, id, reason] { _listener.onPurchaseFailed({.id = id, .storeSpecificId = id}, reason); });
}

void LocalInAppPurchases::Deliver(const StoreReceipt& receipt, const std::string& transactionId) {
    // Captures copies, because the arguments may refer to ledger entries that are moved or erased
    // before the frame comes.
    AfterFrames(1, [this, receipt, transactionId] {
        const auto listing = _listings.find(receipt.productId);
        // A product no longer offered is skipped; its receipt stays in the ledger for a later
        // start that lists it.
        if (listing == _listings.end()) return;
        PurchasableProduct& product = listing->second.product;
        Hold(product, receipt, transactionId);
        _listener.onProcessPurchase(product);
    });
}

// The order is the old one, in a transaction of its own.
void LocalInAppPurchases::Restore(const StoreReceipt& receipt) {
    Deliver(receipt, crypto::NewGuid());
}

void LocalInAppPurchases::ConfirmPendingPurchase(const PurchasableProduct& product) {
    // Matches the transaction against order ids. A restored purchase has a fresh transaction id
    // and so finds nothing, which keeps it from being added to the owned receipts again.
    const auto receipt = std::ranges::find(_ledger.unconfirmed, product.transactionID, &StoreReceipt::orderId);
    if (receipt == _ledger.unconfirmed.end()) return;
    // Copied before the erase, which invalidates the iterator.
    if (_listings.at(receipt->productId).kind != Kind::Consumable) _ledger.owned.push_back(*receipt);
    _ledger.unconfirmed.erase(receipt);
    SaveLedger();
}

void LocalInAppPurchases::RestoreTransactions(Callback<bool> onComplete) {
    // Read once, so that the restoring and the reported result agree even if the connection
    // changes. True means online, not that there was anything to restore.
    const bool isOnline = Device::IsOnline();
    DropLapsed();
    if (isOnline) {
        for (const StoreReceipt& receipt : _ledger.owned) Restore(receipt);
    }
    AfterFrames(1, [onComplete, isOnline] { onComplete(isOnline); });
}

bool LocalInAppPurchases::SaveLedger() const {
    return Files::Replace(LedgerPath(), json::Write(_ledger));
}

const StoreReceipt* LocalInAppPurchases::FindLatestReceipt(const std::string& productId) const {
    const StoreReceipt* latest = nullptr;
    for (const auto* receipts : {&_ledger.unconfirmed, &_ledger.owned}) {
        for (const StoreReceipt& receipt : *receipts) {
            // Unconfirmed receipts count too, so a subscription is active as soon as it is paid
            // for. They are searched first, and on equal expiry the first one found stays.
            if (receipt.productId == productId && (!latest || receipt.expiresAt > latest->expiresAt)) latest = &receipt;
        }
    }
    return latest;
}

std::optional<SubscriptionInfo> LocalInAppPurchases::GetSubscriptionInfo(const PurchasableProduct& product) const {
    const auto listing = _listings.find(product.id);
    if (listing == _listings.end() || listing->second.kind != Kind::Subscription) return std::nullopt;
    const StoreReceipt* receipt = FindLatestReceipt(product.id);
    if (!receipt) return std::nullopt;
    // At the exact second of expiry this is 0, which counts as expired, in line with DropLapsed.
    // The remaining time is cut off at 0, so a subscription that ended 50 seconds ago reports 0
    // and not -50.
    const int64_t left = receipt->expiresAt - WallClock::Now();
    return SubscriptionInfo{.isSubscribed = left > 0,
                            .isExpired = left <= 0,
                            .isCancelled = true,  // it is not renewed
                            .remainingTime = Saturate(std::max<int64_t>(left, 0)),
                            .expireDate = Saturate(receipt->expiresAt)};
}

// Const because lookups call it; the ledger and listings are mutable for this. Unconfirmed
// receipts are left alone even when past their end, so they can still be confirmed.
void LocalInAppPurchases::DropLapsed() const {
    const int64_t now = WallClock::Now();
    const auto hasLapsed = [now](const StoreReceipt& receipt) {
        // An expiry of 0 means the product never runs out.
        return receipt.expiresAt != 0 && receipt.expiresAt <= now;
    };
    // Spares lookups from rewriting the ledger file when nothing has changed.
    if (std::ranges::none_of(_ledger.owned, hasLapsed)) return;
    for (const StoreReceipt& receipt : _ledger.owned) {
        if (!hasLapsed(receipt)) continue;
        const auto listing = _listings.find(receipt.productId);
        if (listing != _listings.end() && listing->second.product.transactionID == receipt.orderId) {
            listing->second.product.hasReceipt = false;
            listing->second.product.receipt.clear();
        }
    }
    // Has to follow the loop, which needs the lapsed receipts to find their listings.
    std::erase_if(_ledger.owned, hasLapsed);
    SaveLedger();
}

}  // namespace tandix
