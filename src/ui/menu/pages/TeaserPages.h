#pragma once

#include "ui/menu/BaseMenuPage.h"

namespace tandix {

/// A page that shows what a feature has to offer while the player cannot take part in it.
class TeaserPage : public BaseMenuPage {
public:
    using BaseMenuPage::BaseMenuPage;

    void ShowPage() override {}
    void HidePage() override {}
    bool IsScrollRestricted() const override { return false; }
};

class TeamTeaserPage : public TeaserPage {
public:
    explicit TeamTeaserPage(class MenuUI& menuUI) : TeaserPage(menuUI, MenuPages::GuildMenu) {}

private:
    void BuildLayout() override;
};

/// An empty podium, and the player's own card, where the nickname is chosen.
class RankingTeaserPage : public TeaserPage {
public:
    explicit RankingTeaserPage(class MenuUI& menuUI) : TeaserPage(menuUI, MenuPages::LeaderboardMenu) {}

    void ShowPage() override;

private:
    void BuildLayout() override;
    void OnRenameButtonClicked();

    Handle<class LabelWidget> _nickname, _level;
};

}  // namespace tandix
