/*
 * Builds the registry of the game's controllers, joins them to one another and makes the registry
 * reachable through `Controllers()`. `CreateWithControllers` hangs them under one persistent node:
 * the ads controller, then the registry with its controllers, then the hooks, which need the
 * registry's fields to be filled. Most controllers are child nodes to which the registry keeps raw
 * pointers; a few plain ones belong to it through `unique_ptr` and are built and destroyed in a
 * fixed order. A global slot names the registry in charge, and a second registry does not displace
 * the first.
 */
#include "core/ControllerManager.h"

#include "ads/AdvertisementController.h"
#include "ads/ad_block/AdBlockController.h"
#include "ads/interstitial/InterstitialController.h"
#include "ads/models/ChurnController.h"
#include "ads/models/MABController.h"
#include "ads/rewarded/RVHybridController.h"
#include "ads/skip_its/SkipItsController.h"
#include "analytics/AnalyticsController.h"
#include "analytics/attribution/AdjustController.h"
#include "analytics/web_to_app/ZedoruzAvuviro.h"
#include "app/FeatureWiring.h"
#include "app/notifications/NotificationController.h"
#include "core/audio/AudioController.h"
#include "core/audio/VibrationController.h"
#include "core/config/ConfigController.h"
#include "core/consent/IDFAController.h"
#include "core/consent/IosSupportController.h"
#include "core/events/EventSystemController.h"
#include "core/notifications/RemoteNotificationController.h"
#include "core/performance/PerformanceController.h"
#include "core/review/AndroidInAppReviewController.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "core/settings/SettingsController.h"
#include "core/support/HelpshiftController.h"
#include "core/support/SupportLogController.h"
#include "core/time/ClockController.h"
#include "core/time/TimeController.h"
#include "economy/boosters/PowerUpController.h"
#include "economy/catalogue/PairController.h"
#include "economy/gold/FreeGoldController.h"
#include "economy/links/ProcessDeepLinkController.h"
#include "economy/lives/LifeController.h"
#include "economy/offers/InAppOfferController.h"
#include "economy/offers/IncrementalOfferController.h"
#include "economy/offers/OfferWallController.h"
#include "economy/offers/RemoveAdsInGameOfferController.h"
#include "economy/offers/SpecialOfferController.h"
#include "economy/piggy_bank/PiggyBankController.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardController.h"
#include "economy/skins/SkinController.h"
#include "economy/subscription/SubscriptionController.h"
#include "events/battle_pass/BattlePassController.h"
#include "events/endless_treasure/EndlessTreasureController.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "gameplay/billboards/GadsmeController.h"
#include "gameplay/level/DynamicDifficultyController.h"
#include "guild/GuildController.h"
#include "guild/badges/GuildBadgeController.h"
#include "guild/chat/ChatController.h"
#include "guild/star_chest/GuildStarChestController.h"
#include "guild/tournament/GuildTournamentController.h"
#include "legacy/BlockPrefabController.h"
#include "level_ui/boosters/CrownRushController.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/cyclic/EventCycleController.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/daily_challenge/TrophyController.h"
#include "liveops/daily_reward/DailyRewardController.h"
#include "liveops/item_collect/ItemCollectEventController.h"
#include "liveops/quests/QuestController.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "liveops/seasonal/SELeaderboardController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/streak/StreakEventController.h"
#include "liveops/wheel/WheelOfFortuneController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "player/network/NetworkController.h"
#include "player/profile/CountryFlagController.h"
#include "player/profile/ProfileController.h"
#include "player/record/PlayTimeController.h"
#include "player/record/UserController.h"
#include "player/snapshot/SaveProgressController.h"
#include "player/social/AppleSignInController.h"
#include "player/social/FacebookController.h"
#include "player/social/GameCenterController.h"
#include "player/social/GooglePlayGamesController.h"
#include "player/survey/SurveyController.h"
#include "player/sync/SyncController.h"
#include "ranking/leaderboard/RankingController.h"
#include "ranking/pro_pass/ProPassController.h"
#include "ranking/referral/FriendInviteController.h"
#include "ranking/referral/ReferralController.h"
#include "ranking/tournament/TournamentController.h"
#include "ui/community/CheckUsOutOnFacebookController.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/InformationTextController.h"

namespace tandix {
namespace {

// Holds the registry in charge. `BecomeInstance` fills it and the destructor of that same registry
// empties it, so the pointer does not outlast the object.
struct RegistrySlot {
    ControllerManager* instance = nullptr;
};

// `T` is deduced from the field, so the field's type alone decides which controller is made, and
// the node is named after that type. The field is set only once `Spawn` has returned, so a
// constructor must not rely on finding its own controller in the registry.
template <class T>
void AddController(Node& parent, T*& field) {
    field = &parent.Spawn<T>(TypeName(typeid(T)));
}

// The fold over the comma runs from left to right, so the order of the arguments is the order in
// which the controllers are spawned.
template <class... T>
void AddEach(Node& parent, T*&... fields) {
    (AddController(parent, fields), ...);
}

// The same left-to-right order for controllers that are not nodes. Each is stored before the next
// is constructed, so a later one can already find the earlier ones in their fields.
template <class... T>
void ConstructEach(std::unique_ptr<T>&... fields) {
    ((fields = std::make_unique<T>()), ...);
}

// The goods stand below the features that sell or grant them, and ask and tell those features through hooks of
// their own, joined here before any controller is created, so that each is heard first and at the moment it was
// called before. A second registry's goods reach the features of the first, which stays in charge, as every other
// call through Controllers() does.
void JoinGoodsToFeatures(const ControllerManager& goods, AdvertisementController& ads) {
    const ControllerManager* first = ControllerManager::Instance();
    // For the first registry this gives its own features, whether or not it has taken the slot
    // yet. For a second one, `goods` are the new copies while `features` belong to the registry in
    // charge.
    const ControllerManager& features = first ? *first : goods;
    ads.OnMediationInitialized.Add(features.GadsmeController, &GadsmeController::Init);

    EventCycleController* cycle = features.EventCycleController;
    // The current event is asked for at each use of a power-up, because it can change after this
    // join. When no event is running the pointer is null and the use is not passed on.
    goods.PowerUpController->PowerUpUsed.Add(cycle, [cycle](PowerUpTypes type) {
        if (auto* event = cycle->GetCurrentEventController()) event->UsedPowerUp(type);
    });

    BattlePassController* pass = features.BattlePassController;
    LifeController& lives = *goods.LifeController;
    // Here `+` registers the answer on the hook in place, which is why its result is not used.
    // `LifeController` can then ask about the premium pass without knowing `BattlePassController`.
    lives.HasPremiumPass + Observer(pass, &BattlePassController::IsBattlePassPremiumPurchased);
    // Lives are filled both when the pass is bought and when its event finishes, hence the two
    // subscriptions to the same method.
    pass->OnBattlePassPurchaseInformSuccess.Add(&lives, &LifeController::FullLife);
    pass->OnBattlePassEventFinish.Add(&lives, &LifeController::FullLife);
    goods.PurchaseController->OnInformBattlePass.Add(pass, &BattlePassController::InformBattlePassPurchase);

    RewardController& rewards = *goods.RewardController;
    SagaMapEventController* saga = features.SagaMapEventController;
    rewards.SagaMapItemsPerOffer + Observer(saga, &SagaMapEventController::GetIapItemAwardAmount);
    rewards.OnSagaMapItemsPurchased.Add(saga, &SagaMapEventController::PurchasedItem);
    SeasonalEventController* seasonal = features.SeasonalEventController;
    using BundleOfProduct = const SeasonalEventIAPBundleDTO& (SeasonalEventController::*)(ProductTypes) const;
    // The written-out member type picks the form of `GetSeasonalEventBundleInfo` that takes a
    // product and returns a reference. If the name is overloaded, its bare address would not tell
    // `Observer` which form is meant.
    rewards.SeasonalBundle + Observer(seasonal, BundleOfProduct{&SeasonalEventController::GetSeasonalEventBundleInfo});
    rewards.OnSeasonalBundlePurchased.Add(seasonal, &SeasonalEventController::OnPurchaseSuccess);
}

}  // namespace

// Defined here, where the controllers' headers are included, because the `unique_ptr` members need
// complete types to destroy what they own.
ControllerManager::ControllerManager() = default;

ControllerManager::~ControllerManager() {
    // The plain controllers go in the reverse of their construction, the bus they subscribe to last.
    SELeaderboardController.reset();
    RvHybridController.reset();
    InterstitialController.reset();
    ProPassController.reset();
    DailyChallengeController.reset();
    EventSystemController.reset();
    // Only the registry in charge empties the slot, so destroying a second one leaves the first
    // reachable. This comes after the resets, so a plain controller's destructor can still call
    // `Controllers()`.
    if (Instance() == this) Global<RegistrySlot>().instance = nullptr;
}

// Returns the registry it has just built, which need not be the one in charge: if another already
// holds the slot, `Controllers()` goes on returning that one.
ControllerManager& ControllerManager::CreateWithControllers() {
    // Lives until the function returns, so the spawning, the joining and the wiring all fall
    // within one batch.
    const CreationBatch batch;
    Node& root = Scenes::PersistentRoot().AddChild("ControllerManager");
    // The word `class` is needed because the accessor `AdvertisementController()` hides the type
    // of the same name inside this class. The reference is kept for the join below, as the
    // registry has no field for this controller.
    auto& ads = root.Spawn<class AdvertisementController>("AdvertisementController");
    auto& registry = root.Add<ControllerManager>();
    registry.AddControllers();
    // Must follow `AddControllers`, since it reads the registry's fields and adds hooks to the
    // controllers behind them.
    JoinGoodsToFeatures(registry, ads);
    WirePlayerToFeatures(registry);
    root.Spawn<ZedoruzAvuviro>("ZedoruzAvuviro");
    root.Spawn<ProcessDeepLinkController>("ProcessDeepLinkController");
    return registry;
}

// The list is also the spawning order, with `AnalyticsController` first and `PinataParty` last.
// Moving an entry therefore changes which controllers exist when another is constructed. A new
// controller needs its field in this list, or the field is never filled here.
void ControllerManager::AddControllers() {
    AddEach(GetNode(), AnalyticsController, FacebookController, GameCenterController, AppleSignInController,
            GooglePlayGamesController, UserController, NetworkController, SyncController, RankingController,
            TournamentController, GuildController, GuildBadgeController, GuildStarChestController,
            GuildTournamentController, ConfigController, SceneLoadingController, AudioController, SettingsController,
            NotificationController, PopupController, InformationTextController, OfferWallController, PurchaseController,
            CountryFlagController, TimeController, PlayTimeController, BlockPrefabController, SessionDataController,
            PowerUpController, LifeController, RewardController, ReferralController, RemoteNotificationController,
            SubscriptionController, InAppOfferController, SpecialOfferController, IncrementalOfferController,
            RemoveAdsInGameOfferController, CrownRushController, DailyRewardController, EndlessTreasureController,
            BattlePassController, WheelOfFortuneController, FreeGoldController, PiggyBankController, ChatController,
            VibrationController, SkinController, PairController, PerformanceController, QuestController,
            SaveProgressController, AndroidInAppReviewController, SurveyController, SupportLogController,
            IosSupportController, FriendInviteController, SeasonalEventController, TrophyController, ProfileController,
            ChurnController, HelpshiftController, SkipItsController, checkUsOutOnFacebookController, MabController,
            IdfaController, AdBlockController, GadsmeController, DynamicDifficultyController, StreakEventController,
            EventCycleController, ItemCollectEventController, SagaMapEventController, ClockController, TreasureQuest,
            PinataParty);
    // Kept in no field; the accessor of the same name finds it through its own `Instance()`. As
    // above, `class` gets past that accessor to the type.
    GetNode().Spawn<class AdjustController>("AdjustController");
    // The saga map hears in the team chat of the items that mates give, and the chat stands above the events.
    SagaMapEventController->FindChatHelpMessages = [] {
        // Looked up when the saga map asks, not when the hook is set, and through the registry in
        // charge. A missing chat gives null, so the asker must check before subscribing.
        auto* chat = Controllers().ChatController;
        return chat ? &chat->OnSendSagaHelpMessageReceive : nullptr;
    };
}

// `EventSystemController` comes first because the others subscribe to it. The destructor resets
// these in exactly the reverse order, so a controller added here has to be added there too, at the
// mirrored place.
void ControllerManager::ConstructPlainControllers() {
    ConstructEach(EventSystemController, DailyChallengeController, ProPassController, InterstitialController,
                  RvHybridController, SELeaderboardController);
}

// A second registry made its own copies, which stood down; everything goes on through the first ones.
AdvertisementController* ControllerManager::AdvertisementController() const {
    // The `tandix::` prefix is required: inside the class the bare name means this method, not the
    // type.
    return tandix::AdvertisementController::Instance();
}

AdjustController* ControllerManager::AdjustController() const {
    return tandix::AdjustController::Instance();
}

// Uses `FindGlobal`, which may find no slot at all, so null covers both a slot that was never made
// and one that has been emptied. Callers that can do without a registry should ask here rather
// than through `Controllers()`.
ControllerManager* ControllerManager::Instance() {
    const RegistrySlot* slot = FindGlobal<RegistrySlot>();
    return slot ? slot->instance : nullptr;
}

// The first registry to call this wins. A later one gets false and leaves the slot untouched; the
// same holds for a repeated call by the winner.
bool ControllerManager::BecomeInstance() {
    if (Instance()) return false;
    Global<RegistrySlot>().instance = this;
    return true;
}

// Never returns a null registry: it throws instead, so callers can use the result without a check.
// That covers the registry only, not the single controller pointers in it, which are unset until
// `AddControllers` has reached them.
ControllerManager& Controllers() {
    ControllerManager* registry = ControllerManager::Instance();
    if (!registry) throw FatalError("A controller was asked for before the registry exists");
    return *registry;
}

}  // namespace tandix
