#include "local/sdk/LocalInAppPurchases.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "local/sdk/StandInPictures.h"
#include "local/sdk/SystemDialog.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace tandix {

namespace {

using backend::StoreReceipt;

std::string LedgerPath() {
    return Files::DataPath("store_ledger.json");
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
    _ledger = json::Read<Ledger>(Files::Read(LedgerPath()).value_or("")).value_or(Ledger{});
    for (const auto& [id, kind, title, price] : products) {
        const double dollars = std::round(price * 100.0) / 100;  // a store charges whole cents
        const PurchasableProduct::Metadata metadata{fmt::format("${:.2f}", dollars), title, "USD", dollars};
        _listings[id] = {kind, {.id = id, .storeSpecificId = id, .availableToPurchase = true, .metadata = metadata}};
    }
    AfterFrames(1, [this] {
        _listener.onInitialized();
        for (const StoreReceipt& receipt : _ledger.unconfirmed) Deliver(receipt, receipt.orderId);
    });
}

const PurchasableProduct* LocalInAppPurchases::FindProduct(const std::string& id) const {
    const auto listing = _listings.find(id);
    return listing == _listings.end() ? nullptr : &listing->second.product;
}

void LocalInAppPurchases::InitiatePurchase(const std::string& id) {
    const PurchasableProduct* product = FindProduct(id);
    if (!product) return Refuse(id, PurchaseFailureReason::ProductUnavailable);
    const auto owned = std::ranges::find(_ledger.owned, id, &StoreReceipt::productId);
    if (owned != _ledger.owned.end()) return Restore(*owned);
    const bool isPaidFor = std::ranges::count(_ledger.unconfirmed, id, &StoreReceipt::productId) > 0;
    if (isPaidFor && _listings.at(id).kind != Kind::Consumable) {
        return Refuse(id, PurchaseFailureReason::ExistingPurchasePending);
    }

    SystemDialog& dialog = SystemDialog::Show("Test Purchase");
    dialog.OnDismissed = {this, [this, id] { Refuse(id, PurchaseFailureReason::UserCancelled); }};
    dialog.Add(Summary(product->metadata));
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
    if (!Device::IsOnline()) return Refuse(id, PurchaseFailureReason::PurchasingUnavailable);
    StoreReceipt receipt{.orderId = crypto::NewGuid(), .productId = id};
    receipt.signature = receipt.SignatureUnder(Settings::Get(StoreReceipt::KeySetting).AsText());
    _ledger.unconfirmed.push_back(receipt);
    if (!SaveLedger()) {
        _ledger.unconfirmed.pop_back();
        return Refuse(id, PurchaseFailureReason::Unknown);
    }
    Deliver(receipt, receipt.orderId);
}

void LocalInAppPurchases::Refuse(const std::string& id, PurchaseFailureReason reason) {
    AfterFrames(1, [this, id, reason] { _listener.onPurchaseFailed({.id = id, .storeSpecificId = id}, reason); });
}

void LocalInAppPurchases::Deliver(const StoreReceipt& receipt, const std::string& transactionId) {
    AfterFrames(1, [this, receipt, transactionId] {
        const auto listing = _listings.find(receipt.productId);
        if (listing == _listings.end()) return;
        PurchasableProduct& product = listing->second.product;
        product.hasReceipt = true;
        product.receipt = json::Write(receipt);
        product.transactionID = transactionId;
        _listener.onProcessPurchase(product);
    });
}

// The order is the old one, in a transaction of its own.
void LocalInAppPurchases::Restore(const StoreReceipt& receipt) {
    Deliver(receipt, crypto::NewGuid());
}

void LocalInAppPurchases::ConfirmPendingPurchase(const PurchasableProduct& product) {
    const auto receipt = std::ranges::find(_ledger.unconfirmed, product.transactionID, &StoreReceipt::orderId);
    if (receipt == _ledger.unconfirmed.end()) return;
    if (_listings.at(receipt->productId).kind != Kind::Consumable) _ledger.owned.push_back(*receipt);
    _ledger.unconfirmed.erase(receipt);
    SaveLedger();
}

void LocalInAppPurchases::RestoreTransactions(Callback<bool> onComplete) {
    const bool isOnline = Device::IsOnline();
    if (isOnline) {
        for (const StoreReceipt& receipt : _ledger.owned) Restore(receipt);
    }
    AfterFrames(1, [onComplete, isOnline] { onComplete(isOnline); });
}

bool LocalInAppPurchases::SaveLedger() const {
    return Files::Replace(LedgerPath(), json::Write(_ledger));
}

}  // namespace tandix
