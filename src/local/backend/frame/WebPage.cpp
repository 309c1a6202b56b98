/*
 * Puts a title and a body into one fixed HTML frame and hands back the finished page as an HTML
 * response.
 */
#include "local/backend/frame/WebPage.h"

#include <fmt/core.h>

namespace tandix::backend {
namespace {

// This is a fmt format string, so the braces of the style sheet are doubled to come out single.
// The first empty pair takes the title, the second the body inside main.
constexpr std::string_view PageFrame = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>{}</title>
<style>
  body {{ margin: 0; background: #3b2a8c; color: #33265c; font: 18px sans-serif; text-align: center }}
  main {{ max-width: 22em; margin: 12vh auto; padding: 1.5em 2em; border-radius: 24px; background: #fff7e8 }}
  button {{ width: 100%; margin: .35em 0; padding: .8em; border: 0; border-radius: 14px; background: #3aa83a;
           color: #fff; font: inherit; font-weight: bold; cursor: pointer }}
</style>
<main>{}<p><small>This page is served by your own computer. No data leaves it.</small></p></main></html>)";

}  // namespace

ServerResponse WebPage(std::string_view title, std::string_view content) {
    return ServerResponse::Html(fmt::format(PageFrame, title, content));
}

}  // namespace tandix::backend
