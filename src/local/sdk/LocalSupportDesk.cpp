/*
 * Opens help and conversation screens as dialogs and remembers what went through them. Each
 * opening stores its config, appends a ticket and then builds the dialog. In a conversation, the
 * widget passes the player's messages to a callback that files them under that ticket, and answers
 * them itself with a fixed line. Breadcrumbs are kept apart from the tickets, in a queue of
 * limited length.
 */
#include "local/sdk/LocalSupportDesk.h"

#include <functional>

#include "local/sdk/StandInPictures.h"
#include "local/sdk/SystemDialog.h"
#include "platform/runtime/Text.h"

namespace tandix {
namespace {

constexpr size_t KeptBreadcrumbs = 100;

// Plain pointers let the table be a compile-time constant; the strings must therefore live as long
// as the program, as literals do.
struct Question {
    const char* icon;
    const char* question;
    const char* answer;
};

constexpr Question Questions[] = {
    {StandInPicture::Star, "How do I play?",
     "Drag two objects of a kind onto the plate. Clear the tray before the clock runs out."},
    {StandInPicture::Heart, "How do I get lives?",
     "They refill by themselves over time, and you can buy them with gold."},
    {StandInPicture::Hint, "What do boosters do?", "They find a pair, freeze the clock, pull pairs out or add time."},
    {StandInPicture::Cloud, "Is my progress safe?", "Sign in from the settings to carry it to another device."},
    {StandInPicture::Coin, "A purchase is missing", "Tap Restore Purchases in the settings while you are online."},
};

Ui QuestionCard(const Question& entry) {
    const Ui texts = Column({
                                Label(entry.question, Theme::Strong).FontSize(44).AlignLeft(),
                                Label(entry.answer).FontSize(36).AlignLeft(),
                            })
                         .AlignItems(Align::Start)
                         .Gap(4)
                         .Grow();
    return Card({Picture(entry.icon).Size(110), texts}).Horizontal().Gap(24).FillWidth();
}

// Knows nothing of tickets: what the player sends leaves through _onSent, and the bubbles on
// screen are the widget's own.
class Conversation : public Widget {
public:
    Conversation(std::string greeting, std::function<void(const std::string&)> onSent)
        : _greeting(std::move(greeting)), _onSent(std::move(onSent)) {}

private:
    void BuildLayout() override {
        const Ui input = Row({
                                 TextField("Your message")
                                     .Named("message")
                                     .MaxLength(120)
                                     .Grow()
                                     .Bind(_field)
                                     .OnSubmit(this, &Conversation::Send),
                                 IconButton(StandInPicture::ArrowRight, Theme::Primary)
                                     .Named("send")
                                     .OnTap(this, &Conversation::Send),
                             })
                             .Gap(20)
                             .FillWidth();
        Add(Column({Well({Scroll().Height(620).Gap(20).Bind(_messages)}), input}).Gap(24).FillWidth());
        // The greeting has to come after the layout, because Post writes to _messages, which is
        // bound there.
        Answer(_greeting);
    }

    // Both the send button and submitting the field end up here. Blank text is ignored, so it
    // neither reaches the ticket nor gets a reply.
    void Send() {
        if (text::IsBlank(_field->Text())) return;
        _onSent(_field->Text());
        const Ui line = Label(_field->Text(), Theme::Light).FontSize(40).Plain().AlignLeft();
        Post(Card(Theme::Blue, {line}).AlignSelf(Align::End));
        // Cleared only now, since the callback and the bubble above both read the text from the
        // field.
        _field->SetText("");
        // Each message starts its own delay of 0.8 real seconds, so two sent in quick succession
        // bring two replies.
        AfterReal(0.8f, [this] { Answer("Thank you! I have noted that down."); });
    }

    void Answer(const std::string& message) {
        Post(Card({Label(message).FontSize(40).Plain().AlignLeft()}).AlignSelf(Align::Start));
    }

    // Both sides of the conversation pass through here. Scrolling follows the adding, so that the
    // end it moves to includes the new bubble.
    void Post(const Ui& bubble) {
        _messages->Add(bubble.MaxWidth(600));
        _messages->ScrollToEnd();
    }

    std::string _greeting;
    std::function<void(const std::string&)> _onSent;
    Handle<ScrollWidget> _messages;
    Handle<TextFieldWidget> _field;
};

}  // namespace

void LocalSupportDesk::LeaveBreadcrumb(std::string_view text) {
    _breadcrumbs.emplace_back(text);
    // One removal is enough, as entries are added one at a time: the 101st pushes out the first,
    // and the size is back at 100.
    if (_breadcrumbs.size() > KeptBreadcrumbs) _breadcrumbs.pop_front();
}

void LocalSupportDesk::ShowConversation(const json::Value& config) {
    _lastConfig = config;
    _tickets.push_back({.isConversation = true, .config = config});
    // Only a text under "supportlog" counts as a log, and the greeting is all that it changes.
    const bool hasLog = config["customMetadata"]["supportlog"].IsText();
    const std::string greeting =
        hasLog ? "Hello! Your game log is attached. How can we help?" : "Hello! How can we help?";
    SystemDialog& dialog = SystemDialog::Show("Support");
    // The desk outlives every screen of its own.
    const auto note = [this, ticket = _tickets.size() - 1](const std::string& text) {
        // The ticket is found by index because a later push_back may move the vector's elements,
        // which would leave a reference dangling. The index holds as long as tickets are only
        // appended: the first screen opened has 0, the next 1.
        _tickets[ticket].messages.push_back(text);
    };
    dialog.Add(View<Conversation>(greeting, note).FillWidth());
}

// The ticket's messages stay empty, as this dialog has nowhere to write.
void LocalSupportDesk::ShowFAQs(const json::Value& config) {
    _lastConfig = config;
    _tickets.push_back({.isConversation = false, .config = config});
    SystemDialog& dialog = SystemDialog::Show("Help Center");
    for (const Question& entry : Questions) dialog.Add(QuestionCard(entry));
}

}  // namespace tandix
