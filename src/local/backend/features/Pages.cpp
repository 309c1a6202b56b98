// The publisher's web pages.

#include "local/backend/Features.h"
#include "local/backend/frame/Router.h"
#include "local/backend/frame/WebPage.h"

namespace tandix::backend {
namespace {

// Serves fixed web pages: each handler ignores the request and the player and returns a title and
// a piece of HTML through WebPage. AddPageRoutes ties the handlers to plain GET paths, and some
// pages answer under two of them. Nothing is read from or written to storage.
ServerResponse PrivacyPolicy(RequestContext&, const ServerRequest&) {
    return WebPage(
        "Privacy Policy",
        "<h1>Privacy Policy</h1><p>Your progress, your settings and a log for support are kept in the game's "
        "data folder. Delete your account in the settings, or that folder, and they are gone.</p>");
}

ServerResponse TermsOfService(RequestContext&, const ServerRequest&) {
    return WebPage("Terms of Service",
                   "<h1>Terms of Service</h1><p>Play as much as you like, and be kind to other players. Purchases and "
                   "ads are make-believe: nothing in this game costs or earns real money.</p>");
}

ServerResponse Community(RequestContext&, const ServerRequest&) {
    return WebPage("Tandix Community", "<h1>Thanks for stopping by!</h1><p>Your coins are waiting in the game.</p>");
}

ServerResponse SubscriptionTerms(RequestContext&, const ServerRequest&) {
    return WebPage("Subscription Terms",
                   "<h1>Subscription Terms</h1><p>A Diamond Membership removes ads and brings a gift every day. Like "
                   "every purchase in this game it is make-believe, and never costs real money.</p>");
}

// The text describes rules that Rankings.cpp keeps: ProPrizes gives tokens to the first three
// places, and PromotingRank sends the first three on to the pro tournament. A change to either can
// make this page wrong.
ServerResponse ProPass(RequestContext&, const ServerRequest&) {
    return WebPage("Pro Pass",
                   "<h1>The Pro Pass</h1><p>Finish a pro tournament near the top and win Pro Pass tokens. While you "
                   "hold one, levels end without ads and the star multiplier needs no video. Finish at the top of a "
                   "star tournament to be invited to the pro tournament.</p>");
}

}  // namespace

// Privacy and terms are each bound twice to the same handler, so the two addresses cannot show
// different texts. A path dropped here stops working for whatever still links to it.
void AddPageRoutes(Router& router) {
    router.AddPlain(HttpMethod::Get, "/pages/privacy", PrivacyPolicy);
    router.AddPlain(HttpMethod::Get, "/pages/terms", TermsOfService);
    router.AddPlain(HttpMethod::Get, "/pages/community", Community);
    router.AddPlain(HttpMethod::Get, "/pages/pro-pass", ProPass);
    router.AddPlain(HttpMethod::Get, "/privacy", PrivacyPolicy);
    router.AddPlain(HttpMethod::Get, "/subscription-term-2", SubscriptionTerms);
    router.AddPlain(HttpMethod::Get, "/term-of-service", TermsOfService);
}

}  // namespace tandix::backend
