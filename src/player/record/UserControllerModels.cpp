/*
 * Keeps the churn and experiment state on the current user's record and passes prediction requests
 * to the network controller. The churn reply returns through a callback, which compares it with a
 * configured threshold and stores the outcome as a flag. Experiment data is stored as handed in,
 * with a forced save. Reading it back rebuilds its result section from the saved picks, so those
 * readers change the record they return a pointer into.
 */
#include "core/config/ConfigController.h"
#include "player/network/NetworkController.h"
#include "player/record/ChurnDataModelDTO.h"
#include "player/record/UserControllerInternal.h"

namespace tandix {
namespace {

// Leaves exactly one empty entry in the result, so picks from an earlier read cannot pile up. The
// returned reference points into that entry and holds only until the result list is changed again.
MABPicks& StartResultAfresh(MABSaveData& saved) {
    saved.data.result.assign(1, {});
    return saved.data.result.front().picks;
}

// Null when no amount was saved at that index.
json::Value SavedContents(const MABSaveData& saved, const char* key, std::size_t index) {
    // Amounts are matched to picks by position, and nothing forces the two lists to have the same
    // length.
    if (index >= saved.pickContents.size()) return nullptr;
    return json::Value::Object({{key, saved.pickContents[index]}});
}

}  // namespace

bool UserController::IsUsingChurnLevelDesignData() const {
    return _currentUser->UseChurnLevelDesignData;
}

void UserController::SetUsingChurnLevelDesignData(bool value) {
    _currentUser->UseChurnLevelDesignData = value;
}

void UserController::MakeLevelDesignChurnModelRequest() {
    Controllers().NetworkController->GetLevelDesignChurnDataRequest(
        {this, &UserController::OnLevelDesignChurnModelRequestComplete});
}

void UserController::OnLevelDesignChurnModelRequestComplete(float churnProbability) {
    const ChurnDataModelDTO& model = *Config().ChurnDataModelConfig;
    // Without a valid model that has intervention switched on, the flag keeps its earlier value
    // rather than being cleared.
    if (!model.IsValid || !model.useIntervention) return;
    // The comparison is strict: with a threshold of 0.5, a reply of 0.5 turns the flag off and
    // 0.51 turns it on.
    SetUsingChurnLevelDesignData(churnProbability > model.level4ChurnProbabilityThreshold);
}

std::string UserController::GetChurnModelReturnStatus() const {
    const std::string& status = _currentUser->ChurnModelResultStatus;
    return status.empty() ? "churn_prediction_request_not_made" : status;
}

void UserController::SetChurnModelResultStatus(const std::string& status) {
    _currentUser->ChurnModelResultStatus = status;
    RequestSave(SaveState::ForceSave);
}

void UserController::SetUserMabSkipItData(const MABSaveData& data) {
    _currentUser->mabData = data;
    RequestSave(SaveState::ForceSave);
}

void UserController::SetUserMabRemoveAdsData(const RemoveAdsData& data) {
    _currentUser->removeAdsMabData = data;
    RequestSave(SaveState::ForceSave);
}

const MABSaveData* UserController::GetUserMabSkipItData() {
    MABSaveData* saved = PointerTo(_currentUser->mabData);
    if (!saved || !saved->valid) return nullptr;

    MABPicks& picks = StartResultAfresh(*saved);
    for (std::size_t i = 0; i < saved->picks.size(); ++i) {
        const ExperimentalIAP& source = saved->picks[i];
        // Keys count from one, so the pick at index 0 is stored under "skip.rv.1" and the pick at
        // index 2 under "skip.rv.3".
        ExperimentalIAP& pick = picks["skip.rv." + std::to_string(i + 1)];
        pick.pick_id = source.pick_id;
        pick.value = source.value;
        pick.value_prop = source.value_prop;
        pick.contents = SavedContents(*saved, "skipIts", i);
    }
    return saved;
}

const RemoveAdsData* UserController::GetUserMabAdBlockData() {
    RemoveAdsData* saved = PointerTo(_currentUser->removeAdsMabData);
    if (!saved || !saved->valid) return nullptr;

    MABPicks& picks = StartResultAfresh(*saved);
    for (const ExperimentalIAP& source : saved->picks) {
        // Keyed by placement instead of position, so saved picks that share a placement share one
        // entry, and the last one's values stay.
        ExperimentalIAP& pick = picks[source.placement_id];
        pick.pick_id = source.pick_id;
        pick.placement_id = source.placement_id;
        pick.value = source.value;
        // Takes the first saved amount wherever this pick stands in the list; other placements get
        // no contents.
        if (source.placement_id == "tandix.removeadsoffer") pick.contents = SavedContents(*saved, "gold", 0);
    }
    return saved;
}

// Names must match exactly. Null means either an unknown experiment or a known one without valid
// data, and the caller cannot tell which.
const MABSaveData* UserController::GetUserMabData(const std::string& experimentName) {
    if (experimentName == "tnx_categorical_mab_nplusiap_skipits") return GetUserMabSkipItData();
    if (experimentName == "tnx_categorical_mab_globaladoptimization_interstitial-iap") return GetUserMabAdBlockData();
    return nullptr;
}

void UserController::MakeRLDynamicDifficultyRequest(int level, int stars, int attempts, int timeLeft, int itemsLeft,
                                                    int nextLevelItemsGiven, int nextLevelTimeGiven,
                                                    float matchVelocity, const std::string& endingEvent, bool timerUsed,
                                                    int freezesUsed, bool magnetUsed, int hintsUsed) {
    // The velocity moves to the end here, unlike in this method's own parameter list. With so many
    // neighbouring ints, a swapped pair would still compile, so check the order by hand when
    // changing either list.
    Controllers().NetworkController->GetRLDynamicDifficultyDataRequest(
        level, stars, attempts, timeLeft, itemsLeft, nextLevelItemsGiven, nextLevelTimeGiven, endingEvent, timerUsed,
        freezesUsed, magnetUsed, hintsUsed, matchVelocity);
}

}  // namespace tandix
