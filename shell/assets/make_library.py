#!/usr/bin/env python3
"""Writes the shell's symbol library (JSON) from the string table and the art below.

usage: make_library.py STRINGS.json OUT.json

The library holds the root `ShellRootMc` with its six screens, the clips on every
frame, the game-selection grid, the language panels and the translated-text clips.
A translated text is a clip of 20 frames, frame k showing the key's text in the k-th
language of LanguageArray: labelled with the language names, or (framed by tile
number) without labels. All art is plain vector shapes and texts.
"""
import colorsys
import json
import sys

LANGUAGES = ["english", "arabic", "danish", "french", "german", "greek", "italian", "japanese", "korean",
             "malay", "polish", "portuguese", "russian", "spanish", "swedish", "turkish", "vietnamese",
             "Chinesesimplified", "Chinesetraditional", "dutch"]
# Each language's own name, shown on its tile.
NATIVE = ["English", "العربية", "Dansk", "Français", "Deutsch", "Ελληνικά", "Italiano", "日本語", "한국어",
          "Bahasa Melayu", "Polski", "Português", "Русский", "Español", "Svenska", "Türkçe", "Tiếng Việt",
          "简体中文", "繁體中文", "Nederlands"]

W, H = 800, 480
INK = "#FFFFFF"
NAVY = "#1B2233"
PANEL = "#263148"
GOLD = "#F2B33D"
TEAL = "#2E8B8B"
RED = "#B5473A"
GREEN = "#3E9B4F"
GREY = "#5A6275"

symbols = {}
strings = {}


def add(name, symbol):
    assert name not in symbols, name
    symbols[name] = symbol
    return name


def rect(x, y, w, h, fill, stroke=None, sw=0):
    s = {"kind": "rect", "box": [x, y, w, h], "fill": fill}
    if stroke:
        s["stroke"], s["strokeWidth"] = stroke, sw or 1
    return s


def rrect(x, y, w, h, r, fill, stroke=None, sw=0):
    s = {"kind": "roundRect", "box": [x, y, w, h], "radius": r, "fill": fill}
    if stroke:
        s["stroke"], s["strokeWidth"] = stroke, sw or 1
    return s


def ellipse(x, y, w, h, fill, stroke=None, sw=0):
    s = {"kind": "ellipse", "box": [x, y, w, h], "fill": fill}
    if stroke:
        s["stroke"], s["strokeWidth"] = stroke, sw or 1
    return s


def poly(points, fill, stroke=None, sw=0):
    s = {"kind": "polygon", "points": points, "fill": fill}
    if stroke:
        s["stroke"], s["strokeWidth"] = stroke, sw or 1
    return s


def line(points, stroke, sw):
    return {"kind": "polyline", "points": points, "stroke": stroke, "strokeWidth": sw, "fill": "none"}


def text_style(literal, size, bold, color, align, multiline, language=None):
    """A text's style; a text in one language names it, so that it is laid out with that
    language's fonts and glyph forms whatever language the player chose."""
    style = {"text": literal, "size": size, "bold": bold, "color": color, "align": align, "multiline": multiline}
    if language:
        style["language"] = language
    return style


def text(x, y, w, h, literal, size=18, bold=False, color=INK, align="center", multiline=False, language=None):
    return {"kind": "text", "box": [x, y, w, h], "text": text_style(literal, size, bold, color, align, multiline, language)}


def shape(name, art):
    return add(name, {"kind": "shape", "art": art})


def child(symbol, name="", frames=None, x=0, y=0, **extra):
    c = {"symbol": symbol}
    if name:
        c["name"] = name
    if frames is not None:
        c["frames"] = frames
    if x:
        c["x"] = x
    if y:
        c["y"] = y
    c.update(extra)
    return c


def clip(name, children, frames=1, labels=None, cls=None, art=None):
    s = {"kind": "clip", "frames": frames, "children": children}
    if labels:
        s["labels"] = labels
    if cls:
        s["class"] = cls
    if art:
        s["art"] = art
    return add(name, s)


def translated(name, key, box, size=18, bold=False, color=INK, align="center", multiline=False, cls=None,
               by_tile=False, art=None):
    """A clip of 20 frames, one per language, each showing the text of `key` in `box`."""
    kids = []
    for k, lang in enumerate(LANGUAGES, start=1):
        t = add("%s_%d" % (name, k), {"kind": "text", "box": list(box),
                                       "text": text_style(strings[key][lang], size, bold, color, align, multiline,
                                                          lang)})
        kids.append(child(t, "txt", [k, k]))
    labels = None if by_tile else {lang: k for k, lang in enumerate(LANGUAGES, start=1)}
    return clip(name, kids, frames=20, labels=labels, cls=cls, art=art)


def button_art(w, h, fill=TEAL):
    return [rrect(0, 0, w, h, min(14, h / 2), fill, "#FFFFFF", 2)]


# How far a caption stays from the edges of the button or tile it is drawn on.
PAD_X, PAD_Y = 8, 3


def label_button(name, key, w, h, size=20, fill=TEAL, cls="LanguageLabelMc_overButton", by_tile=False,
                 multiline=False):
    """A button whose caption is a translated text: the clip itself is framed by language.
    The caption keeps off the button's edges; a `multiline` one wraps onto a second line."""
    return translated(name, key, [PAD_X, PAD_Y, w - 2 * PAD_X, h - 2 * PAD_Y], size=size, bold=True, cls=cls,
                      by_tile=by_tile, multiline=multiline, art=button_art(w, h, fill))


def close_button(name):
    art = [ellipse(0, 0, 36, 36, RED, "#FFFFFF", 2), line([[11, 11], [25, 25]], "#FFFFFF", 4),
           line([[25, 11], [11, 25]], "#FFFFFF", 4)]
    return clip(name, [], cls="FrameStopMc", art=art)


def door_art(w, h, color, dark, number=None):
    art = [rect(0, 0, w, h, dark), rrect(w * 0.2, h * 0.1, w * 0.6, h * 0.85, 6, color, "#000000", 2),
           rect(w * 0.27, h * 0.18, w * 0.46, h * 0.3, dark), rect(w * 0.27, h * 0.55, w * 0.46, h * 0.3, dark),
           ellipse(w * 0.66, h * 0.5, 8, 8, GOLD, "#000000", 1)]
    if number is not None:
        art.append(text(w * 0.2, h * 0.18, w * 0.6, h * 0.3, str(number), size=28, bold=True))
    return art


def hue_color(n, sat=0.55, val=0.85):
    r, g, b = colorsys.hsv_to_rgb(((n * 37) % 360) / 360.0, sat, val)
    return "#%02X%02X%02X" % (int(r * 255), int(g * 255), int(b * 255))


# ---------------------------------------------------------------- small families
def build_popups():
    backdrop = shape("Backdrop", [rect(0, 0, W, H, "#A0000000")])

    # The pause pop-up: its text, continue and quit.
    translated("PauseText", "lanMc", [0, 0, 360, 50], size=28, bold=True, cls="LanguageLabelMc_closed")
    label_button("ContinueButton", "Titlecontinue", 160, 54, fill=GREEN, cls="LanguageLabelMc_overButton")
    label_button("QuitButton", "quit", 160, 54, fill=RED, cls="LanguageLabelMc_overButton")
    clip("PausePopupMc", [child(backdrop),
                          child(shape("PausePanelArt", [rrect(200, 110, 400, 260, 18, PANEL, GOLD, 3)])),
                          child("PauseText", "lanMc", x=220, y=150),
                          child("ContinueButton", "continu", x=225, y=270),
                          child("QuitButton", "quit", x=415, y=270)], cls="FrameStopMc")

    # The exit panel of the back key: three frames, one promotion each.
    translated("ExitText", "tx", [0, 0, 360, 44], size=26, bold=True, cls="LanguageLabelMc_closed")
    label_button("ExitButton", "exit_btn", 150, 50, fill=RED)
    # At the size of its neighbours' captions: a little wider, for the Greek.
    label_button("InstallButton", "install_breakof", 160, 50, fill=GOLD)
    label_button("StayButton", "enter_inside", 150, 50, fill=GREEN)
    # One of the maker's games on each frame: Tessivar2, Hollisfen, Gallowmere.
    promo = [shape("ExitPromo%d" % k, door_art(120, 110, hue_color(200 + k * 40), "#10151F") +
                   [rect(0, 86, 120, 24, "#C0000000"), text(0, 86, 120, 24, game, size=15, bold=True, color=GOLD)])
             for k, game in ((1, "Tessivar2"), (2, "Hollisfen"), (3, "Gallowmere"))]
    clip("exit_panel_mc", [child(backdrop),
                           child(shape("ExitPanelArt", [rrect(180, 70, 440, 340, 18, PANEL, GOLD, 3)])),
                           child("ExitText", "tx", x=220, y=90),
                           child(promo[0], "", [1, 1], x=340, y=145),
                           child(promo[1], "", [2, 2], x=340, y=145),
                           child(promo[2], "", [3, 3], x=340, y=145),
                           child("InstallButton", "install_breakof", x=320, y=265),
                           child("ExitButton", "exit_btn", x=215, y=335),
                           child("StayButton", "enter_inside", x=435, y=335)], frames=3, cls="FrameStopMc")

    # The offline notice.
    translated("OfflineText", "internetPopup", [0, 0, 300, 60], size=22, bold=True, multiline=True,
               cls="LanguageLabelMc_closed")
    clip("WarningArtMc", [child(shape("WarningArt", [rrect(0, 0, 340, 150, 16, "#7A2E25", GOLD, 3),
                                                     poly([[170, 14], [196, 58], [144, 58]], GOLD)])),
                          child("OfflineText", "txt", x=20, y=70)], cls="FrameStopMc")
    close_button("CloseButton")
    clip("WarningPopupMc", [child("WarningArtMc", "waningMc"), child("CloseButton", "btnClose", x=318, y=-14)],
         frames=2, cls="WarningPopupMc")

    # The notice of a settings write that failed.
    # The text keeps clear of the close button on the corner.
    translated("SaveNoticeText", "saveNotice", [0, 0, 336, 92], size=16, multiline=True, cls="LanguageLabelMc_closed")
    clip("SaveNoticeMc", [child(shape("SaveNoticeArt", [rrect(0, 0, 440, 124, 14, "#7A2E25", GOLD, 3),
                                                        poly([[40, 34], [66, 82], [14, 82]], GOLD),
                                                        text(14, 46, 52, 34, "!", size=26, bold=True,
                                                             color="#7A2E25")])),
                          child("SaveNoticeText", "txt", x=76, y=16),
                          child("CloseButton", "btnClose", x=418, y=-14)], cls="NoticePopupMc")

    # The sign-in notice.
    translated("LoginText", "loginpopup", [0, 0, 320, 60], size=20, multiline=True, cls="LanguageLabelMc_closed")
    label_button("LoginButton", "loginBtn", 170, 50, fill=TEAL)
    clip("LoginPopupMc", [child(shape("LoginArt", [rrect(0, 0, 360, 180, 16, PANEL, GOLD, 3)])),
                          child("LoginText", "txt", [1, 1], x=20, y=20),
                          child("LoginButton", "loginBtn", [1, 1], x=95, y=105),
                          child("CloseButton", "clbtn", x=338, y=-14)], frames=2, cls="LoginPopupMc")

    # The loading animation that every frame holds and nothing shows.
    spinner = shape("SpinnerArt", [ellipse(-20, -20, 40, 40, "none", GOLD, 5), rect(-3, -24, 6, 10, INK)])
    clip("LoaderAnimMc", [child(spinner, "", [1, 24], keys=[{"frame": 1, "rotation": 0, "tween": True},
                                                              {"frame": 24, "rotation": 345}])], frames=24)

    # The promotion overlay laid over a finished game.
    translated("MoreGamesText", "mcmorebtn", [0, 0, 210, 40], size=17, bold=True, cls="LanguageLabelMc_closed")
    build_promo_links()
    clip("MoreGames", [child(shape("MoreGamesArt", [rrect(0, 0, 240, 110, 14, "#E0263148", GOLD, 3)])),
                       child("MoreGamesText", "txt", x=15, y=2)] +
         [child("PromoLinkMc_" + g, "link" + g, x=22 + LINK_STEP * k, y=36)
          for k, g in enumerate(["Sablecrest", "Wendlock", "Own"])])


# ---------------------------------------------------------------- screens
def build_splash():
    logo = shape("SplashLogo", [text(0, 0, 600, 110, "Vorarevir", size=84, bold=True, color=GOLD)])
    door = shape("SplashDoor", door_art(120, 170, "#8A5A3B", NAVY))
    translated("SplashText", "SplashMc", [0, 0, 600, 40], size=26, cls="LanguageLabelMc_guardedFallback")
    clip("SplashMc", [child(shape("SplashBack", [rect(0, 0, W, H, NAVY)])),
                      child(door, "", [1, 177], x=340, y=40,
                            keys=[{"frame": 1, "alpha": 0, "tween": True}, {"frame": 40, "alpha": 1}]),
                      child(logo, "", [20, 177], x=100, y=220,
                            keys=[{"frame": 20, "alpha": 0, "scaleX": 0.9, "scaleY": 0.9, "tween": True},
                                  {"frame": 70, "alpha": 1, "scaleX": 1, "scaleY": 1}]),
                      child("SplashText", "txt", [60, 177], x=100, y=340,
                            keys=[{"frame": 60, "alpha": 0, "tween": True}, {"frame": 100, "alpha": 1}])],
         frames=177)


def build_title():
    shape("TitleArt", [rect(0, 0, W, H, NAVY),
                       {"kind": "rect", "box": [0, 0, W, H],
                        "fill": {"type": "radial", "from": [400, 200], "fromRadius": 20, "to": [400, 200],
                                 "toRadius": 480, "stops": [[0, "#3A4C78"], [1, NAVY]]}},
                       text(100, 40, 600, 100, "Vorarevir", size=76, bold=True, color=GOLD)])
    # A decoration over the title: it never takes the mouse.
    clip("TitleDoor", [child(shape("TitleDoorArt", door_art(110, 150, "#8A5A3B", "#00000000")))],
         cls="ClickThroughMc_closed")
    label_button("TitleButton", "title_btn", 240, 70, size=30, fill=GOLD, cls="FrameStopMc")
    translated("OutNowText", "tz", [0, 0, 112, 28], size=14, bold=True, cls="LanguageLabelMc_closed")
    clip("OutNowButton", [child(shape("OutNowArt", [rrect(-60, -50, 125, 150, 12, PANEL, GOLD, 2)])),
                          child("OutNowText", "tz", x=-54, y=70)], cls="FrameStopMc")
    label_button("MoreButton2", "mcmorebtn", 170, 44, size=18, fill=PANEL)
    translated("RecommendedText2", "recommendbtn", [0, 0, 300, 36], size=22, bold=True,
               cls="LanguageLabelMc_closed")
    build_recommended_panel("RecommendedPanel2", "RecommendedGamesMc_title")
    build_update_popup()
    build_promo_links()


def build_recommended_panel(name, cls):
    names = ["Pellucine", "Quoranth", "Mirekeep", "Orvandel", "Sablecrest", "Gallowmere"]
    kids = [child(shape(name + "Art", [rrect(0, 0, 520, 230, 16, PANEL, GOLD, 3)]))]
    for k in range(1, 7):
        tile = clip("%sTile%d" % (name, k), [child(shape("%sTileArt%d" % (name, k),
                                                         door_art(70, 90, hue_color(k * 55), "#10151F")))],
                    cls="FrameStopMc")
        cap = shape("%sCaption%d" % (name, k), [text(0, 0, 80, 24, names[k - 1], size=13)])
        kids.append(child(tile, "v%d" % k, x=20 + (k - 1) * 84, y=40))
        kids.append(child(cap, "txt%d" % k, x=15 + (k - 1) * 84, y=140))
    return clip(name, kids, cls=cls)


def build_languages():
    # The tiles: frame 1 not chosen, frame 2 chosen.
    # Each tile names its language in that language.
    for k, (native, lang) in enumerate(zip(NATIVE, LANGUAGES), start=1):
        t1 = shape("LanguageTileArt%d_1" % k, [rrect(0, 0, 140, 50, 10, PANEL, "#8090B0", 2),
                                               text(PAD_X, 0, 140 - 2 * PAD_X, 50, native, size=16, language=lang)])
        t2 = shape("LanguageTileArt%d_2" % k, [rrect(0, 0, 140, 50, 10, GOLD, "#FFFFFF", 3),
                                               text(PAD_X, 0, 140 - 2 * PAD_X, 50, native, size=16, bold=True,
                                                    color=NAVY, language=lang)])
        clip("LanguageTile%d" % k, [child(t1, "", [1, 1]), child(t2, "", [2, 2])], frames=2, cls="FrameStopMc")

    def tiles():
        out = []
        for k in range(1, 21):
            col, row = (k - 1) % 5, (k - 1) // 5
            out.append(child("LanguageTile%d" % k, "l%d" % k, x=20 + col * 152, y=70 + row * 62))
        return out

    panel_art = shape("LanguagePanelArt", [rrect(0, 0, 780, 330, 18, "#E0263148", GOLD, 3)])
    # First-run screen: the heading and the continue button are the root's (framed by tile).
    clip("StartLanguagePanelMc", [child(panel_art)] + tiles() + [child("CloseButton", "mcClose", x=752, y=-12)],
         cls="StartLanguagePanelMc")
    label_button("LangHeadingByTile", "lang_btn", 420, 48, size=24, fill=PANEL, cls="FrameStopMc", by_tile=True)
    label_button("ContinueByTile", "Titlecontinue", 220, 60, size=24, fill=GREEN, cls="FrameStopMc", by_tile=True)
    # In-game panel: its own heading is framed by language label.
    label_button("LangHeading", "lang_btn", 420, 48, size=24, fill=PANEL, cls="LanguageLabelMc_plain")
    clip("LanguagePanelMc", [child(shape("LanguagePanelBack", [rect(-10, -80, W, H, NAVY)])), child(panel_art)] +
         tiles() + [child("LangHeading", "lang_btn", x=180, y=10), child("CloseButton", "mcClose", x=752, y=-12)],
         cls="LanguagePanelMc")
    shape("LangScreenArt", [rect(0, 0, W, H, NAVY)])


def build_grid():
    # A tile: frame N shows game N's picture; `Txt` its number; `Mc` the completed mark;
    # `cover` is what a tile shows until the page set-up makes it a game's tile.
    pictures = []
    for n in range(1, 102):
        pic = shape("GamePicture%d" % n, door_art(130, 120, hue_color(n), "#10151F", n))
        pictures.append(child(pic, "", [n, n]))
    mark = clip("CompletedMarkMc", [child(shape("CompletedMarkArt",
                                                [ellipse(0, 0, 40, 40, GREEN, "#FFFFFF", 3),
                                                 line([[10, 21], [18, 29], [31, 12]], "#FFFFFF", 5)]), "", [2, 2])],
                frames=2, cls="FrameStopMc")
    cover = shape("TileCover", [rrect(0, 0, 130, 120, 8, GREY), text(0, 20, 130, 80, "?", size=60, bold=True)])
    number = add("TileNumberText", {"kind": "text", "box": [0, 0, 130, 26],
                                    "text": {"text": "", "size": 18, "bold": True, "color": INK, "align": "center"}})
    clip("LevelTileMc", pictures + [child(shape("TileFrame", [rect(0, 120, 130, 28, PANEL)])),
                                    child(number, "Txt", x=0, y=121),
                                    child(cover, "cover"),
                                    child(mark, "Mc", x=92, y=-8)], frames=101, cls="FrameStopMc")
    kids = []
    for n in range(1, 105):
        page = (n - 1) // 8 + 1 if n <= 101 else 14
        slot = (n - 1) % 8 if n <= 101 else n - 102
        col, row = slot % 4, slot // 4
        kids.append(child("LevelTileMc", "L%d" % n, [page, page], x=col * 170, y=row * 165))
    clip("TotalLevelMc", kids, frames=14, cls="FrameStopMc")
    arrow_l = [ellipse(0, 0, 54, 54, PANEL, GOLD, 3), poly([[34, 12], [14, 27], [34, 42]], INK)]
    arrow_r = [ellipse(0, 0, 54, 54, PANEL, GOLD, 3), poly([[20, 12], [40, 27], [20, 42]], INK)]
    clip("PrevButton", [], cls="FrameStopMc", art=arrow_l)
    clip("NextButton", [], cls="FrameStopMc", art=arrow_r)
    sound_on = shape("SoundOnArt", [ellipse(0, 0, 54, 54, PANEL, GOLD, 3), poly([[14, 21], [22, 21], [32, 12], [32, 42], [22, 33], [14, 33]], INK),
                                    line([[37, 19], [41, 27], [37, 35]], INK, 3)])
    sound_off = shape("SoundOffArt", [ellipse(0, 0, 54, 54, PANEL, GOLD, 3), poly([[14, 21], [22, 21], [32, 12], [32, 42], [22, 33], [14, 33]], GREY),
                                      line([[10, 44], [44, 10]], RED, 4)])
    clip("SoundButton", [child(sound_on, "", [1, 1]), child(sound_off, "", [2, 2])], frames=2, cls="FrameStopMc")
    label_button("EarnButton", "earnbtn", 170, 48, size=16, fill=GOLD, multiline=True)
    label_button("PlayButton", "playbtn", 170, 48, size=16, fill=TEAL)
    label_button("LeaderboardButton", "mcgameSelect1", 170, 48, size=16, fill=PANEL)
    label_button("MoreButton", "mcmorebtn", 150, 40, size=16, fill=PANEL)
    translated("RecommendedText", "recommendbtn", [0, 0, 300, 36], size=22, bold=True,
               cls="LanguageLabelMc_closed")
    build_recommended_panel("RecommendedPanel", "RecommendedGamesMc_gameselect")
    translated("GridHeading", "gameselection", [0, 0, 360, 40], size=26, bold=True, cls="LanguageLabelMc_closed")
    shape("CoinIcon", [ellipse(0, 0, 30, 30, GOLD, "#A07010", 2), text(0, 0, 30, 30, "$", size=18, bold=True,
                                                                     color="#805000")])
    add("CoinText", {"kind": "text", "box": [0, 0, 90, 30],
                     "text": {"text": "0", "size": 22, "bold": True, "color": GOLD, "align": "left"}})
    shape("GridArt", [rect(0, 0, W, H, NAVY), rect(0, 0, W, 58, "#141A28"), rect(0, 412, W, 68, "#141A28")])

    # The new-game panel, the earn-coins panel and the follow-us pop-up.
    label_button("PlayGameButton", "play_Game", 180, 50, size=18, fill=GREEN)
    clip("NewGamePanelMc", [child(backdrop_name()),
                            child(shape("NewGameArt", [rrect(80, 20, 640, 440, 16, PANEL, GOLD, 3)])),
                            child(clip("BannerHolderMc", [], cls="FrameStopMc"), "Mc", x=89, y=30),
                            child("CloseButton", "closebtn", x=700, y=6),
                            child("PlayGameButton", "play_Game", x=310, y=395)], cls="FrameStopMc")
    add("PanelCoinText", {"kind": "text", "box": [0, 0, 120, 34],
                          "text": {"text": "0", "size": 24, "bold": True, "color": GOLD, "align": "left"}})
    build_earn_coins()
    translated("FollowText", "socialPopUps", [0, 0, 300, 40], size=22, bold=True, cls="LanguageLabelMc_closed")
    social = [clip("SocialButton%d" % k, [], cls="SocialLinkMc",
                   art=[ellipse(0, 0, 56, 56, c, "#FFFFFF", 2), text(0, 0, 56, 56, l, size=26, bold=True)])
              for k, (c, l) in enumerate([("#3B5998", "f"), ("#1DA1F2", "t"), ("#DB4437", "g")], start=1)]
    clip("SocialPopUpsMc", [child(shape("SocialArt", [rrect(0, 0, 340, 170, 16, PANEL, GOLD, 3)])),
                            child("FollowText", "txt", x=20, y=14),
                            child(social[0], "facebook_btn", x=50, y=80),
                            child(social[1], "twitter_btn", x=142, y=80),
                            child(social[2], "google_btn", x=234, y=80),
                            child("CloseButton", "mcClose", x=318, y=-14)], frames=2, cls="SocialPopUpsMc")


_promo_links_built = []
# The width of a store link and the distance between two of them side by side.
LINK_W, LINK_STEP = 64, 70


def build_promo_links():
    """The store links `PromoLinkMc`: a small door with the game's initial and its name."""
    if _promo_links_built:
        return
    _promo_links_built.append(True)
    games = ["Tessivar2", "Tessivar", "Gallowmere", "Quoranth", "Pellucine", "Yarrowind", "Sablecrest", "Wendlock",
             "Own"]
    for k, g in enumerate(games):
        label = "Vorarevir" if g == "Own" else g
        # The name stays inside the frame, off its edges.
        art = [rrect(0, 0, LINK_W, 72, 8, "#10151F", GOLD, 2),
               rrect(16, 6, 32, 44, 4, hue_color(90 + 41 * k), "#000000", 1),
               text(16, 10, 32, 36, label[0], size=20, bold=True),
               text(4, 52, LINK_W - 8, 18, label, size=9, bold=True)]
        clip("PromoLinkMc_" + g, [], cls="PromoLinkMc_" + g, art=art)


def build_update_popup():
    translated("UpdateTitleText", "updateTitle", [0, 0, 380, 40], size=26, bold=True, cls="LanguageLabelMc_closed")
    translated("UpdateText", "updateText", [0, 0, 380, 60], size=20, multiline=True, cls="LanguageLabelMc_closed")
    label_button("UpdateButton", "goStoreBtn", 180, 52, size=22, fill=GREEN)
    clip("UpdatePopupMc", [child(backdrop_name()),
                           child(shape("UpdateArt", [rrect(190, 120, 420, 240, 18, PANEL, GOLD, 3)])),
                           child("UpdateTitleText", "txt1", x=210, y=140),
                           child("UpdateText", "txt2", x=210, y=200),
                           child("UpdateButton", "goStoreBtn", x=310, y=285),
                           child("CloseButton", "closeBtn", x=590, y=102)], cls="UpdatePopupMc")


def gift_box_art(w, h, body, ribbon, lid_only=False, base_only=False):
    lid = [rrect(-6, 0, w + 12, h * 0.28, 6, body, "#000000", 2), rect(w * 0.42, 0, w * 0.16, h * 0.28, ribbon),
           ellipse(w * 0.22, -h * 0.2, w * 0.28, h * 0.24, "none", ribbon, 6),
           ellipse(w * 0.5, -h * 0.2, w * 0.28, h * 0.24, "none", ribbon, 6)]
    base = [rrect(0, h * 0.28, w, h * 0.72, 6, body, "#000000", 2), rect(w * 0.42, h * 0.28, w * 0.16, h * 0.72, ribbon)]
    if lid_only:
        return lid
    if base_only:
        return base
    return base + lid


def build_earn_coins():
    """The earn-coins panel: the daily gift box and its countdown, the share tiles, the
    video button and the promo-code button, the balance and the close button."""
    # The opening of a gift: the lid flies off, the amount rises out of the box.
    amounts = []
    for k, n in enumerate([50, 75, 100], start=1):
        amounts.append(child(shape("GiftAmountArt%d" % k,
                                   [ellipse(0, 0, 46, 46, GOLD, "#A07010", 3),
                                    text(0, 0, 46, 46, "$", size=24, bold=True, color="#805000"),
                                    text(50, 0, 90, 46, "+%d" % n, size=34, bold=True, color=GOLD, align="left")]),
                             "", [k, k]))
    clip("GiftCoinNoMc", amounts, frames=3, cls="FrameStopMc")
    clip("GiftOpeningMc", [
        child(shape("GiftGlow", [ellipse(-30, -40, 170, 150, "#60F2B33D")]), "", [40, 153],
              keys=[{"frame": 40, "alpha": 0, "tween": True}, {"frame": 70, "alpha": 1}]),
        child(shape("GiftOpenBase", gift_box_art(110, 100, "#C0392B", GOLD, base_only=True))),
        child(shape("GiftOpenLid", gift_box_art(110, 100, "#C0392B", GOLD, lid_only=True)), "", [1, 70],
              keys=[{"frame": 1, "x": 0, "y": 0, "rotation": 0, "tween": True},
                    {"frame": 20, "x": 0, "y": -4, "rotation": -4, "tween": True},
                    {"frame": 30, "x": 0, "y": 0, "rotation": 4, "tween": True},
                    {"frame": 40, "x": 0, "y": -2, "rotation": 0, "tween": True},
                    {"frame": 70, "x": 40, "y": -90, "rotation": 35}]),
        child("GiftCoinNoMc", "coinNo", [72, 153], x=-12, y=-10,
              keys=[{"frame": 72, "y": 20, "alpha": 0.2, "tween": True}, {"frame": 95, "y": -30, "alpha": 1}]),
    ], frames=153, cls="GiftOpeningMc")
    ready = shape("GiftReadyArt", [ellipse(-20, -26, 150, 140, "#70F2B33D")] +
                  gift_box_art(110, 100, "#C0392B", GOLD))
    waiting = shape("GiftWaitingArt", gift_box_art(110, 100, GREY, "#8A8F9C"))
    clip("GiftBoxMc", [child(ready, "", [1, 1]), child(waiting, "", [2, 2]),
                       child("GiftOpeningMc", "mcGiftBox", [3, 3])], frames=3, cls="FrameStopMc")
    digits = {"kind": "text", "box": [0, 0, 48, 32],
              "text": {"text": "", "size": 24, "bold": True, "color": INK, "align": "center"}}
    add("GiftTimerDigits", digits)
    translated("GiftTimerLabel", "GiftTimer", [6, 0, 158, 22], size=13, cls="LanguageLabelMc_closed")
    clip("GiftTimerMc", [child(shape("GiftTimerArt", [rrect(0, 0, 170, 62, 10, "#10151F", GOLD, 2)])),
                         child("GiftTimerLabel", "", x=0, y=3),
                         child("GiftTimerDigits", "Ttxt1", x=8, y=26),
                         child("GiftTimerDigits", "Ttxt2", x=61, y=26),
                         child("GiftTimerDigits", "Ttxt3", x=114, y=26)], cls="FrameStopMc")
    translated("GiftNoticeText", "mcGiftNotFound", [0, 0, 280, 80], size=17, multiline=True,
               cls="LanguageLabelMc_closed")
    clip("GiftNoticeMc", [child(shape("GiftNoticeArt", [rrect(0, 0, 320, 130, 14, "#7A2E25", GOLD, 3)])),
                          child("GiftNoticeText", "txt", x=20, y=24),
                          child("CloseButton", "btnClose", x=298, y=-14)], cls="NoticePopupMc")

    def share_tile(name, button, color, letter):
        face = [ellipse(0, 0, 60, 60, color, "#FFFFFF", 2), text(0, 0, 60, 60, letter, size=30, bold=True)]
        clip(name + "Button", [], cls="FrameStopMc", art=face)
        used = shape(name + "Used", [rrect(0, 0, 80, 92, 10, "#A0000000"),
                                     line([[24, 62], [36, 76], [58, 46]], GREEN, 6)])
        clip(name, [child(shape(name + "Art", [rrect(0, 0, 80, 92, 10, "#10151F", GOLD, 2),
                                               text(0, 70, 80, 20, "+50", size=15, bold=True, color=GOLD)])),
                    child(name + "Button", button, x=10, y=6),
                    child(used, "", [2, 2])], frames=2, cls="FrameStopMc")

    share_tile("FacebookShareMc", "btnFBShare", "#3B5998", "f")
    share_tile("TwitterShareMc", "btnTwitterShare", "#1DA1F2", "t")
    share_tile("GoogleShareMc", "btnGoogleShare", "#DB4437", "g")
    translated("ShareCaption", "twitterMc", [0, 0, 290, 36], size=14, multiline=True,
               cls="LanguageLabelMc_closed")
    clip("ShareCaptionMc", [child("ShareCaption", "txt")], cls="FrameStopMc")
    translated("PanelDescription", "dtxt", [0, 0, 440, 54], size=17, multiline=True, cls="LanguageLabelMc_closed")
    label_button("WatchVideoButton", "mcWatchVideo", 150, 52, size=16, fill=GREEN, multiline=True)
    label_button("PromoCodeButton", "btnGetPromoCode", 130, 52, size=16, fill=TEAL, multiline=True)
    clip("EarnCoinsMc", [child(backdrop_name()),
                         child(shape("EarnCoinsArt", [rrect(150, 60, 500, 360, 18, PANEL, GOLD, 3),
                                                      line([[330, 160], [330, 400]], "#4A5570", 2)])),
                         child("PanelDescription", "dtxt", x=180, y=70),
                         child("CoinIcon", "", x=350, y=128),
                         child("PanelCoinText", "txtCoins", x=388, y=126),
                         child("GiftBoxMc", "mcGiftBox", x=185, y=200),
                         child("GiftTimerMc", "GiftTimer", x=155, y=330),
                         child("FacebookShareMc", "mcFBShare", x=350, y=170),
                         child("TwitterShareMc", "mcTwitterShare", x=445, y=170),
                         child("GoogleShareMc", "mcGoogleShare", x=540, y=170),
                         child("ShareCaptionMc", "twitterMc", x=345, y=268),
                         child("WatchVideoButton", "mcWatchVideo", x=345, y=310),
                         child("PromoCodeButton", "btnGetPromoCode", x=508, y=310),
                         child("CloseButton", "btnClose", x=630, y=42),
                         child("GiftNoticeMc", "mcGiftNotFound", x=240, y=170)], cls="FrameStopMc")


_backdrop = []


def backdrop_name():
    if not _backdrop:
        _backdrop.append(shape("PanelBackdrop", [rect(0, 0, W, H, "#A0000000")]))
    return _backdrop[0]


def build_host():
    # The loading animation of shipped games: 131 frames; the load starts on frame 102.
    door = shape("LoaderDoor", door_art(110, 150, "#8A5A3B", NAVY))
    key = shape("LoaderKey", [ellipse(0, 0, 26, 26, "none", GOLD, 5), rect(24, 10, 40, 6, GOLD),
                              rect(52, 14, 6, 12, GOLD), rect(40, 14, 6, 9, GOLD)])
    clip("LoaderBar1Mc", [child(shape("LoaderBack", [rect(0, 0, W, H, NAVY)])),
                          child(door, "", [1, 131], x=345, y=40),
                          child(key, "", [2, 131], x=150, y=230,
                                keys=[{"frame": 2, "x": 150, "rotation": 0, "tween": True},
                                      {"frame": 100, "x": 420, "rotation": 0, "tween": True},
                                      {"frame": 131, "x": 390, "rotation": -90}])], frames=131)
    # The percentage bar of remote games: frame f shows f percent.
    fill = shape("LoaderBarFill", [rect(0, 0, 400, 24, GOLD)])
    clip("LoaderBarMc", [child(shape("LoaderBarTrack", [rrect(-6, -6, 412, 36, 10, PANEL, "#FFFFFF", 2)])),
                         child(fill, "fill", [1, 100], keys=[{"frame": 1, "scaleX": 0.01, "tween": True},
                                                             {"frame": 100, "scaleX": 1}])], frames=100)
    translated("LoadText", "loadTxt", [0, 0, 400, 40], size=26, cls="LanguageLabelMc_closed")
    translated("LoadErrorText", "txtInfo1", [0, 0, 560, 90], size=22, multiline=True, color="#FFD0C0",
               cls="LanguageLabelMc_closed")
    # In its place when a package of the app's own files fails: they are damaged.
    translated("LoadDamagedText", "txtDamaged", [0, 0, 560, 90], size=22, multiline=True, color="#FFD0C0",
               cls="LanguageLabelMc_closed")
    label_button("RetryButton", "refresBtn", 200, 56, size=22, fill=GOLD, multiline=True)
    label_button("ContinueByTile5", "Titlecontinue", 220, 60, size=24, fill=GREEN, cls="FrameStopMc", by_tile=True)
    clip("GameHolderMc", [], cls="FrameStopMc")
    shape("HostArt", [rect(0, 0, W, H, NAVY)])


def build_play_panel():
    # 2178 frames of how-to-play: a hand taps its way through a room.
    room = shape("PlayRoom", [rrect(0, 0, 500, 260, 12, "#3A2F2A", GOLD, 3), rect(30, 170, 440, 70, "#5A4636"),
                              rrect(360, 40, 100, 150, 6, "#8A5A3B", "#000000", 2),
                              ellipse(440, 110, 10, 10, GOLD), rect(80, 120, 60, 50, "#6B8E23")])
    hand = shape("PlayHand", [ellipse(0, 0, 34, 34, "#F5D0A9", "#000000", 2), rect(12, -26, 10, 30, "#F5D0A9")])
    translated("HowToHeading", "playbtn", [0, 0, 500, 44], size=30, bold=True, cls="LanguageLabelMc_closed")
    translated("HowToText", "playpanel", [0, 0, 500, 70], size=20, multiline=True, cls="LanguageLabelMc_closed")
    keys = []
    path = [(150, 300), (420, 210), (240, 330), (520, 280), (150, 300)]
    for i in range(0, 2178, 120):
        px, py = path[(i // 120) % len(path)]
        keys.append({"frame": i + 1, "x": px, "y": py, "tween": True})
    clip("PlayPanelMc", [child(shape("PlayBack", [rect(0, 0, W, H, NAVY)])),
                         child("HowToHeading", "txt1", [2, 2178], x=150, y=20),
                         child(room, "", [2, 2178], x=150, y=150),
                         child("HowToText", "txt2", [2, 2178], x=150, y=70),
                         child(hand, "", [2, 2178], keys=keys)], frames=2178)
    label_button("SkipButton", "skipbtn", 150, 48, size=18, fill=GOLD)


def build_root():
    kids = [
        # frame 1: start-up and splash
        child("SplashMc", "SplashMc", [1, 1]),
        # frame 2: title
        child("TitleArt", "", [2, 2]),
        child("TitleDoor", "", [2, 2], x=345, y=150),
        # Clear of the store links' row below it.
        child("TitleButton", "title_btn", [2, 2], x=280, y=318),
        child("OutNowButton", "outNow_btn", [2, 2], x=80, y=110),
        child("MoreButton2", "mcmorebtn2", [2, 2], x=610, y=420),
        child("RecommendedPanel2", "panel2", [2, 2], x=140, y=160),
        child("RecommendedText2", "recommendbtn2", [2, 2], x=250, y=165),
        child("CloseButton", "mcClose12", [2, 2], x=640, y=145),
    ] + [
        child("PromoLinkMc_" + g, "link" + g, [2, 2], x=20 + LINK_STEP * k, y=402)
        for k, g in enumerate(["Tessivar", "Gallowmere", "Quoranth", "Pellucine", "Yarrowind", "Tessivar2"])
    ] + [
        child("UpdatePopupMc", "UpdatePopupMc", [2, 2]),
        # frame 3: game selection
        child("GridArt", "", [3, 3]),
        child("GridHeading", "gameselection", [3, 3], x=220, y=9),
        child("TotalLevelMc", "TotalLevel", [3, 3], x=80, y=72),
        child("PrevButton", "prevBtn", [3, 3], x=12, y=190),
        child("NextButton", "nextBtn", [3, 3], x=734, y=190),
        child("CoinIcon", "", [3, 3], x=640, y=14),
        child("CoinText", "coinTxt", [3, 3], x=676, y=14),
        # The bottom row, 12 apart; the sound button's ring keeps off "More games".
        child("EarnButton", "earnbtn", [3, 3], x=20, y=422),
        child("PlayButton", "playbtn", [3, 3], x=202, y=422),
        child("LeaderboardButton", "mcgameSelect1", [3, 3], x=384, y=422),
        child("SoundButton", "btnMute", [3, 3], x=728, y=419),
        child("MoreButton", "mcmorebtn", [3, 3], x=566, y=426),
        child("RecommendedPanel", "panel1", [3, 3], x=140, y=120),
        child("RecommendedText", "recommendbtn", [3, 3], x=250, y=125),
        child("CloseButton", "mcClose1", [3, 3], x=640, y=105),
        child("NewGamePanelMc", "newGame_panel", [3, 3]),
        child("EarnCoinsMc", "mcEarnCoins", [3, 3]),
        # frame 4: the game host (the package above the loading screen, the language
        # panel and the follow-us pop-up above the package)
        child("HostArt", "", [4, 4]),
        child("LoaderBar1Mc", "LoaderBar1", [4, 4]),
        child("LoaderBarMc", "LoaderBar", [4, 4], x=200, y=390),
        child("LoadText", "loadTxt", [4, 4], x=200, y=320),
        child("LoadErrorText", "txtInfo1", [4, 4], x=120, y=140),
        child("LoadDamagedText", "txtDamaged", [4, 4], x=120, y=140),
        child("RetryButton", "refresBtn", [4, 4], x=300, y=250),
        child("GameHolderMc", "MC1", [4, 4]),
        child("SocialPopUpsMc", "socialPopUps", [3, 4], x=440, y=70),
        child("LanguagePanelMc", "languagePanel", [4, 4], x=10, y=80),
        child("ContinueByTile5", "Titlecontinue5", [4, 4], x=290, y=415),
        # frame 5: first-run language screen
        child("LangScreenArt", "", [5, 5]),
        child("StartLanguagePanelMc", "StartLanguagePanelMc", [5, 5], x=10, y=80),
        child("LangHeadingByTile", "lang_btn", [5, 5], x=190, y=20),
        child("ContinueByTile", "Titlecontinue", [5, 5], x=290, y=415),
        # frame 6: the play panel
        child("PlayPanelMc", "playpanel", [6, 6]),
        child("SkipButton", "skipbtn", [6, 6], x=630, y=420),
        # on every frame
        child("PausePopupMc", "popupMc", [1, 6]),
        child("exit_panel_mc", "exit_panel", [1, 6]),
        child("WarningPopupMc", "internetPopup", [1, 6], x=230, y=165),
        child("LoginPopupMc", "loginpopup", [1, 6], x=220, y=150),
        child("LoaderAnimMc", "LoaderAnim", [1, 6], x=400, y=240),
        child("SaveNoticeMc", "saveNotice", [1, 6], x=180, y=18),
    ]
    clip("ShellRootMc", kids, frames=6, labels={"title": 2, "gameselection": 3, "lang": 5}, cls="ShellRootMc")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_library.py STRINGS.json OUT.json")
    with open(sys.argv[1], encoding="utf-8") as f:
        strings.update(json.load(f))
    build_popups()
    build_splash()
    build_title()
    build_languages()
    build_grid()
    build_host()
    build_play_panel()
    build_root()
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        json.dump({"symbols": symbols}, f, ensure_ascii=False, separators=(",", ":"))


if __name__ == "__main__":
    main()
