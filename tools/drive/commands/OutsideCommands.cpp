// What the game hands to the device and to other apps, as their stand-ins received it.

#include <utility>

#include "drive/Command.h"
#include "local/sdk/LocalNotifications.h"
#include "local/sdk/LocalSharing.h"
#include "local/sdk/LocalSupportDesk.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/json/Json.h"
#include "platform/runtime/Global.h"

namespace tandix {
namespace {

/// Null when the game runs with another stand-in than ours, or before the services are there.
template <class Local, class Interface>
const Local* Find() {
    // The cast covers both cases: it gives null for a null pointer as well as for an object of
    // another class. Callers must check the result before they read from it.
    return dynamic_cast<const Local*>(FindGlobal<Interface>());
}

const StateField NotificationsField("notifications", [](Driver&) {
    json::Value scheduled = json::Value::Array();
    const auto* notifications = Find<LocalNotifications, Notifications>();
    if (!notifications) return scheduled;
    for (const auto& [id, notification] : notifications->Scheduled()) {
        scheduled.Add(json::Value::Object({{"id", id},
                                           {"time", notification.fireTime},
                                           {"title", notification.title},
                                           {"text", notification.text},
                                           {"data", notification.data},
                                           {"channel", notification.channelId}}));
    }
    return scheduled;
});

const StateField MailsField("mails", [](Driver&) {
    json::Value mails = json::Value::Array();
    const auto* sharing = Find<LocalSharing, Sharing>();
    if (!sharing) return mails;
    for (const Email& mail : sharing->Emails()) {
        mails.Add(json::Value::Object({{"to", mail.recipient},
                                       {"subject", mail.subject},
                                       {"body", mail.body},
                                       {"attachment", mail.attachmentPath}}));
    }
    return mails;
});

const StateField SharesField("shares", [](Driver&) {
    json::Value shares = json::Value::Array();
    const auto* sharing = Find<LocalSharing, Sharing>();
    if (!sharing) return shares;
    for (const auto& [subject, text, sheetTitle] : sharing->Shares()) {
        shares.Add(json::Value::Object({{"subject", subject}, {"text", text}, {"sheetTitle", sheetTitle}}));
    }
    return shares;
});

// One entry for each ticket the support desk received, with two values picked out of its config
// and the messages that went with it.
const StateField TicketsField("tickets", [](Driver&) {
    json::Value tickets = json::Value::Array();
    const auto* desk = Find<LocalSupportDesk, SupportDesk>();
    if (!desk) return tickets;
    for (const LocalSupportDesk::Ticket& ticket : desk->Tickets()) {
        // The flag becomes a word here, so a script compares "screen" with "conversation" or
        // "faqs" and not with a boolean.
        tickets.Add(json::Value::Object({{"screen", ticket.isConversation ? "conversation" : "faqs"},
                                         {"customMetadata", ticket.config["customMetadata"]},
                                         {"cifs", ticket.config["cifs"]},
                                         {"messages", json::ToValue(ticket.messages)}}));
    }
    return tickets;
});

const StateField UrlsField("urls", [](Driver&) { return json::ToValue(Device::OpenedUrls()); });
const StateField ClipboardField("clipboard", [](Driver&) { return json::Value(Device::GetClipboard()); });
const StateField MutedField("muted", [](Driver&) { return json::Value(Audio::IsMuted()); });

// Takes the rest of the line as it is, spaces included, so no quoting is needed. The frames
// stepped afterwards let the game run with the new text before the next command.
const Command ClipboardCommand("clipboard", [](Driver& driver, Arguments& arguments, json::Value&) {
    Device::SetClipboard(arguments.Rest());
    driver.StepFrames();
});

// Answers with the sounds played since the last `sounds`, because reading them empties the
// history. As a state field it would lose them to each `state` or `expect`, which read all the
// fields.
const Command SoundsCommand("sounds", [](Driver&, Arguments&, json::Value& answer) {
    json::Value sounds = json::Value::Array();
    for (const PlayedSound& sound : Audio::History()) {
        sounds.Add(json::Value::Object({{"clip", sound.clip},
                                        {"channel", sound.channel},
                                        {"volume", sound.volume},
                                        {"pitch", sound.pitch},
                                        {"looping", sound.looping},
                                        {"muted", sound.muted}}));
    }
    // Cleared only once the entries have been copied into the answer.
    Audio::ClearHistory();
    answer.Set("sounds", sounds);
});

}  // namespace
}  // namespace tandix
