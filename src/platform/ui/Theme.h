/*
 * Gathers the colours, hues, text styles and panel styles that screens are built from, all fixed
 * at compile time. Later values build on earlier ones: Brown, Muted and Ink feed the text styles,
 * and some panels borrow Ink for their outline, so a name must stand above its first use. A Swatch
 * becomes a plate, a card or lettering through its own methods, while the panels here are spelled
 * out field by field. The builders in Ui.cpp and the default arguments in Ui.h read these values,
 * so a change here reaches the widgets made there.
 */
#pragma once

#include "platform/ui/Styles.h"

/// The one look of every screen.
namespace tandix::Theme {

inline constexpr Vec2 DesignSize{1080, 1920};
// ButtonUi::Compact takes this as its least height, so a change here resizes those buttons. The
// close button (124) and the icon buttons (132) have sizes of their own in Ui.cpp and do not
// follow it.
inline constexpr float TouchSize = 120;

// Colours
inline constexpr Color White = Color::White();
inline constexpr Color Ink = Color::Hex(0x2B1466);    // outlines on the ground
inline constexpr Color Brown = Color::Hex(0x70391A);  // text on cream
inline constexpr Color Muted = Color::Hex(0x7A4E26);  // lesser text on cream: 5:1 even on a well
inline constexpr Color Good = Color::Hex(0x2B9412);
inline constexpr Color Bad = Color::Hex(0xDE2F3C);
// Its opacity of 0.76 stays below OpaqueAlpha (0.98), so what lies behind a popup is darkened and
// not hidden.
inline constexpr Color Dim = Color::Hex(0x120830, 0.76f);  // behind popups
// Two bare numbers pick the Gradient constructor that has no place for an opacity. A translucent
// gradient has to pass two colours instead, as DarkPanel does.
inline constexpr Gradient GoldText{0xFFF7A8, 0xFFB81F};
inline constexpr Gradient GroundColors{0x8552EE, 0x3F35B5};

// Hues, and what they mean on a button
inline constexpr Swatch Green{Color::Hex(0x9BEA3A), Color::Hex(0x45BC1B), Color::Hex(0x2A8A14), Color::Hex(0x1A5A10)};
// The order of the shades matters: Swatch::Plate runs its fill from the first to the second, draws
// the lip in the third and the outline in the fourth. With the first and third swapped, the lip
// would be brighter than the face.
inline constexpr Swatch Blue{Color::Hex(0x56CBFF), Color::Hex(0x1F8BF0), Color::Hex(0x175FC4), Color::Hex(0x123A85)};
inline constexpr Swatch Orange{Color::Hex(0xFFCB3D), Color::Hex(0xFF8C14), Color::Hex(0xCF5C0A), Color::Hex(0x853508)};
inline constexpr Swatch Red{Color::Hex(0xFF7A6E), Color::Hex(0xEC2F3F), Color::Hex(0xB01A33), Color::Hex(0x701026)};
inline constexpr Swatch Purple{Color::Hex(0xB67BFF), Color::Hex(0x8343EC), Color::Hex(0x5A28B8), Color::Hex(0x35157C)};
inline constexpr Swatch Pink{Color::Hex(0xFF8AC8), Color::Hex(0xF0409C), Color::Hex(0xB52275), Color::Hex(0x73144E)};
inline constexpr Swatch Yellow{Color::Hex(0xFFEE70), Color::Hex(0xFFC21F), Color::Hex(0xD98E0B), Color::Hex(0x85500A)};
inline constexpr Swatch Grey{Color::Hex(0xCDCFDC), Color::Hex(0x9EA1B7), Color::Hex(0x75788F), Color::Hex(0x4B4D63)};
// Swatch::Text letters in white on each hue, and here the fill itself starts at white, so the ink
// outline alone keeps such lettering readable.
inline constexpr Swatch Cream{Color::White(), Color::Hex(0xFFEFCF), Color::Hex(0xDDB47C), Color::Hex(0x8A5A2B)};
// These four are copies under the name of a purpose. Pointing one at another hue changes what asks
// for the purpose, but not what names the hue: CloseButton and Badge use Red directly and would
// not follow Danger.
inline constexpr Swatch Primary = Green;
inline constexpr Swatch Secondary = Blue;
inline constexpr Swatch Pay = Orange;
inline constexpr Swatch Danger = Red;

// Text for cream panels
inline constexpr TextStyle Strong{.size = 56, .fill = Brown};
inline constexpr TextStyle Body{.size = 46, .fill = Brown, .heavy = false};
inline constexpr TextStyle Caption{.size = 36, .fill = Muted, .heavy = false};

// Outlined text, which reads on anything
inline constexpr TextStyle Huge = TextStyle{.size = 124, .fill = GoldText}.Outlined(Ink);
// Outlined carries over size, fill and weight only and clears the shadow colour, so Shadowed has
// to come after it in a chain.
inline constexpr TextStyle Title = TextStyle{.size = 80}.Outlined(Ink);
// Sized changes nothing but the size, and the outline is measured in ems, so it shrinks along:
// 0.085 x 80 = 6.8 units on Title, 0.085 x 58 = 4.93 here.
inline constexpr TextStyle Heading = Title.Sized(58);
inline constexpr TextStyle Amount = Title.Sized(66);
inline constexpr TextStyle Small = Title.Sized(38);

// Running text for the ground and other dark surfaces
inline constexpr TextStyle Light{
    .size = 46, .heavy = false, .outlineColor = Color::Hex(0x2B1466, 0.6f), .shadow = 0.07f};

// Panels
inline constexpr PanelStyle DialogPanel{.fill = {0xFFF9E8, 0xFCE9C4},
                                        .radius = 84,
                                        .borderColor = {0x55B8FF, 0x2B7BEA},
                                        .border = 24,
                                        .outlineColor = Color::Hex(0x16307E),
                                        .outline = 5,
                                        .lipColor = Color::Hex(0x1C50BC),
                                        .lip = 16,
                                        .rimLight = 0.6f,
                                        .sunken = 0.5f,
                                        .shadow = 36,
                                        .padding = {68, 68, 68, 84}};
// The bottom padding is the top's 20 plus the lip of 9, which keeps the content centred on the
// face. Change the lip and the 29 has to change with it.
inline constexpr PanelStyle CardPanel{.fill = {0xFFFFFF, 0xFFF5DF},
                                      .radius = 38,
                                      .outlineColor = Color::Hex(0xDDB47C),
                                      .outline = 3,
                                      .lipColor = Color::Hex(0xEBC993),
                                      .lip = 9,
                                      .shadow = 8,
                                      .padding = {28, 20, 28, 29}};
// With no lip to make room for, the padding can be even. The fill is darker at the top, in keeping
// with the shadow inside its upper edge.
inline constexpr PanelStyle WellPanel{.fill = {0xF1D6A4, 0xF5DFB4}, .radius = 42, .sunken = 0.7f, .padding = 28};
/// A well for the ground, and the rail of bars and sliders. Dark enough that light running text reads on it at 4.5:1
/// also where it lies on cream.
inline constexpr PanelStyle DarkPanel{
    .fill = {Color::Hex(0x1E0F5C, 0.72f), Color::Hex(0x281670, 0.66f)}, .radius = 42, .sunken = 0.7f, .padding = 28};
/// Behind a counter or a timer.
inline constexpr PanelStyle PillPanel{.fill = {0x2A1670, 0x3A2290},
                                      .radius = 999,
                                      .outlineColor = Color::Hex(0x1C0C4E),
                                      .outline = 3,
                                      .sunken = 0.8f,
                                      .padding = {28, 8}};
/// Behind a top bar or a tab bar.
inline constexpr PanelStyle BarPanel{.fill = {0x6A45DC, 0x4A2BB4},
                                     .radius = 44,
                                     .outlineColor = Ink,
                                     .outline = 4,
                                     .lipColor = Color::Hex(0x361C8C),
                                     .lip = 10,
                                     .rimLight = 0.45f,
                                     .shadow = 18,
                                     .padding = {28, 16, 28, 26}};
/// Speech bubbles and tooltips.
inline constexpr PanelStyle BubblePanel{
    .fill = {0xFFFFFF, 0xFFF3DA}, .radius = 44, .outlineColor = Ink, .outline = 5, .shadow = 16, .padding = {40, 28}};
inline constexpr PanelStyle FieldPanel{.fill = Color::White(),
                                       .radius = 34,
                                       .outlineColor = Color::Hex(0xD3A76C),
                                       .outline = 4,
                                       .sunken = 0.45f,
                                       .padding = {32, 12}};

}  // namespace tandix::Theme
