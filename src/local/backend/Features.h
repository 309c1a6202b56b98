/*
 * Gathers the registration of the backend's routes, with one function per feature and a single
 * call that runs them all on the same Router. Code that sets up a router needs only AddAllRoutes.
 */
#pragma once

namespace tandix::backend {

// The name is enough, as the router is only passed on by reference here.
class Router;

// Each is defined by one file in features/.
void AddAccountRoutes(Router& router);
void AddBattlePassRoutes(Router& router);
void AddDailyClaimRoutes(Router& router);
void AddEditorLevelRoutes(Router& router);
void AddEndlessTreasureRoutes(Router& router);
void AddGeolocationRoutes(Router& router);
void AddGuildRoutes(Router& router);
void AddOfferRoutes(Router& router);
void AddModelRoutes(Router& router);
void AddPageRoutes(Router& router);
void AddPlayerRoutes(Router& router);
void AddProfileRoutes(Router& router);
void AddRankingRoutes(Router& router);
void AddPublisherRoutes(Router& router);
void AddSeasonalRoutes(Router& router);
void AddStoreRoutes(Router& router);
void AddSupportRoutes(Router& router);
void AddSurveyRoutes(Router& router);
void AddSyncRoutes(Router& router);
void AddWaitingHelpRoutes(Router& router);

// Calls the functions in the order they are declared above. A new feature needs a line in both
// lists: without the call the code still builds, but this function leaves its routes out.
inline void AddAllRoutes(Router& router) {
    AddAccountRoutes(router);
    AddBattlePassRoutes(router);
    AddDailyClaimRoutes(router);
    AddEditorLevelRoutes(router);
    AddEndlessTreasureRoutes(router);
    AddGeolocationRoutes(router);
    AddGuildRoutes(router);
    AddOfferRoutes(router);
    AddModelRoutes(router);
    AddPageRoutes(router);
    AddPlayerRoutes(router);
    AddProfileRoutes(router);
    AddRankingRoutes(router);
    AddPublisherRoutes(router);
    AddSeasonalRoutes(router);
    AddStoreRoutes(router);
    AddSupportRoutes(router);
    AddSurveyRoutes(router);
    AddSyncRoutes(router);
    AddWaitingHelpRoutes(router);
}

}  // namespace tandix::backend
