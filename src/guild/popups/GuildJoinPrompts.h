#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

/// The invitation of a player without a team to a team event: its join button leads to the team page.
class GuildJoinPrompt : public Popup {
protected:
    GuildJoinPrompt(const char* title, const char* picture, const char* text)
        : _title(title), _picture(picture), _text(text) {}

    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    virtual void Join() = 0;

private:
    void ArrangePopup() override;
    void OnJoinGuildButtonClicked();

    const char *_title, *_picture, *_text;
};

class GuildJoinStarChestPopup : public GuildJoinPrompt {
public:
    GuildJoinStarChestPopup();

private:
    void Join() override;
};

class GuildJoinStarTournamentPopup : public GuildJoinPrompt {
public:
    GuildJoinStarTournamentPopup();

private:
    void Join() override;
};

}  // namespace tandix
