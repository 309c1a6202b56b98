/*
 * Checks signed receipts for purchases and times the free gold claim. A purchase must pass
 * ReadGenuineReceipt and match the catalogue; then its order id is looked up in the payments
 * table, and only a new order goes on to a row there and to the credits for battle pass,
 * subscription and endless treasure. Free gold rests on a document that holds the next claim time.
 * AddStoreRoutes declares the table that VerifyPayment reads and writes, and ties the handlers to
 * their endpoints.
 */
#include <algorithm>

#include "local/backend/Features.h"
#include "local/backend/StoreReceipt.h"
#include "local/backend/features/BattlePass.h"
#include "local/backend/features/EndlessTreasureWindow.h"
#include "local/backend/features/StoredPlayer.h"
#include "local/backend/frame/Router.h"
#include "platform/runtime/Saturating.h"
#include "platform/storage/Database.h"
#include "player/network/wire/EndlessTreasureSteps.h"
#include "player/network/wire/PaymentRecords.h"
#include "player/network/wire/ProductCatalogue.h"
#include "player/network/wire/RewardRecords.h"

namespace tandix::backend {

// Payments and the store's free gold. The game adds the goods itself, and they come here with its next sync.
namespace {

// Six hours, or 21,600 seconds, counted from the claim itself and not from a fixed hour of the
// day.
constexpr int FreeGoldSeconds = 360 * 60;

struct FreeGoldState {
    static constexpr std::string_view DocumentName = "freeGold";

    std::int64_t nextClaim = 0;  // unix seconds

    void Fields(json::Fields& f) { f("nextClaim", nextClaim); }
};

std::optional<StoreReceipt> ReadGenuineReceipt(const RequestContext& context, const PurchaseRequestDTO& request) {
    const auto receipt = json::Read<StoreReceipt>(crypto::FromBase64(request.receiptData).value_or(""));
    const std::string key = context.Setting(StoreReceipt::KeySetting);
    // The receipt must be there before its fields are read, and without a key setting every
    // receipt is refused. The product id is compared too, since a genuine receipt for one product
    // must not pay for another.
    const bool isGenuine = receipt && !key.empty() && receipt->productId == request.productId &&
                           crypto::ConstantTimeEquals(receipt->signature, receipt->SignatureUnder(key));
    return isGenuine ? receipt : std::nullopt;
}

// The device keeps the end that the store reports, and takes the player's copy of it at every sync.
void RecordSubscriptionEnd(RequestContext& context, const StoreReceipt& receipt) {
    auto player = context.Load<StoredPlayer>();
    player.userData.subscriptionEndTimestamp = Saturate(receipt.expiresAt);
    context.Save(player);
}

ReturnCodes VerifyPayment(RequestContext& context, const PurchaseRequestDTO& request, PurchaseResponseDTO& answer) {
    const StoreProduct* product = FindStoreProduct(request.productId);
    const std::optional<StoreReceipt> receipt = ReadGenuineReceipt(context, request);
    if (!receipt || !product || ToString(product->ProductType) != request.productType) {
        return ReturnCodes::PaymentValidationFailed;
    }
    // Filled in before the look-up, so an AlreadyPurchased answer carries them as well.
    answer.productType = product->ProductType;
    answer.priceInUsd = product->PriceUSD;
    answer.isTestPurchase = request.isTestPurchase;

    Database& database = context.database;
    // A known order answers with its first timestamp and leaves here, ahead of the credits below,
    // so a receipt sent again credits nothing twice.
    if (const auto known = database.QueryRow("SELECT paid_at FROM payments WHERE order_id = ?", {receipt->orderId})) {
        answer.purchaseTimestamp = Saturate(known->front().AsInt64());
        return ReturnCodes::AlreadyPurchased;
    }
    // Two purchases within one second still get a timestamp each.
    const std::int64_t latest = database.QueryRow("SELECT MAX(paid_at) FROM payments")->front().AsInt64();
    // With the latest payment at 1000, a purchase at 1000 gets 1001 and one at 1005 keeps 1005:
    // timestamps rise strictly across all players.
    const std::int64_t paidAt = std::max(context.now, latest + 1);
    database.Execute("INSERT INTO payments VALUES (?, ?)", {receipt->orderId, paidAt});
    if (product->ProductType == ProductTypes::BattlePass) battle_pass::CreditPayment(context, receipt->orderId);
    if (product->StoreProductType == StoreProductTypes::Subscription) RecordSubscriptionEnd(context, *receipt);
    CreditEndlessTreasureStep(context, endless_treasure::StepOfProduct(product->ProductType));
    answer.purchaseTimestamp = Saturate(paidAt);
    return ReturnCodes::OK;
}

// The local store charges nothing.
ServerResponse IsTestPurchase(RequestContext&, const ServerRequest&) {
    return ServerResponse::Json(json::Write(TestPurchaseRequestDTO{.status = true, .isTestPurchase = true}));
}

ReturnCodes ClaimFreeGold(RequestContext& context, const BaseRequestDTO&, ClaimFreeGoldResponseDTO& answer) {
    auto state = context.Load<FreeGoldState>();
    const bool isDue = context.now >= state.nextClaim;
    if (isDue) {
        // A claim at 100,000 sets 121,600 and answers that 21,600 remain. Another try at 110,000
        // is refused with 11,600 left and saves nothing, so early tries do not put the next claim
        // off.
        state.nextClaim = context.now + FreeGoldSeconds;
        context.Save(state);
    }
    answer.freeGoldNextClaimTimestamp = Saturate(state.nextClaim);
    answer.freeGoldRemainingClaimTimestamp = Saturate(state.nextClaim - context.now);
    return isDue ? ReturnCodes::OK : ReturnCodes::AlreadyClaimed;
}

}  // namespace

void AddStoreRoutes(Router& router) {
    // Not a document of the player's: a receipt stays spent when its account is deleted.
    router.AddTables("CREATE TABLE IF NOT EXISTS payments (order_id TEXT PRIMARY KEY, paid_at INTEGER NOT NULL)");
    router.Add(endpoints::VerifyPayment, VerifyPayment);
    router.AddPlain(HttpMethod::Post, endpoints::IsTestPurchase.path, IsTestPurchase);
    router.Add(endpoints::ClaimFreeGold, ClaimFreeGold);
}

}  // namespace tandix::backend
