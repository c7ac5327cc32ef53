#!/usr/bin/env python3
# Writes a shipped game's end-to-end scripts (scripts/gameN_escape.txt,
# scripts/gameN_by_hand.txt and scripts/gameN_run1..5.txt) from its way out as the
# game_script tool records it (the in-process walkthrough of tests/engine). Run it from
# the repository root after a change of the game that moves its instances:
#   python3 tests/e2e/make_game_scripts.py . N
# Each run script but the first begins with the lines "# continues in VIEW holding
# ITEMS" and "# with the flags FLAGS": what the run before it must have left in the
# settings file (the end-to-end test checks it).
import os, re, subprocess, sys

# Per game: the steps after which a run ends (main menu, background, main menu after
# the language change, a kill after the background's write), and the step after which
# the third run changes the language.
GAMES = {
    1: {'breaks': [9, 18, 27, 33], 'language_after': 19},
    2: {'breaks': [9, 17, 27, 37], 'language_after': 22},
    3: {'breaks': [6, 13, 19, 26], 'language_after': 16},
}

wt, game = sys.argv[1], int(sys.argv[2])
plan = GAMES[game]
tool = os.path.join(wt, 'build/tests/engine/game_script')
out = os.path.join(wt, 'tests/e2e/scripts')
N = str(game)


def record(breaks):
    text = subprocess.run([tool, N] + [str(b) for b in breaks], capture_output=True, text=True, check=True).stdout
    parts, steps = [], 0
    for line in text.splitlines():
        m = re.match(r'## part \d+ \((?:starts|continued) in (\w+)(?:, holding ?([\d ]*), flags ?([\w ]*))?\)', line)
        if m:
            parts.append({'view': m.group(1), 'held': (m.group(2) or '').split(), 'flags': (m.group(3) or '').split(),
                          'lines': [], 'steps': []})
            continue
        if line.startswith('# '):
            parts[-1]['steps'].append(len(parts[-1]['lines']))
            parts[-1]['lines'] += ['', '# --- ' + line[2:] + ' ---']
        else:
            parts[-1]['lines'].append(line)
    return parts


def first(view):
    return f"""# --- First launch: splash, title, language choice, grid ---
frames 180
expect . currentLabel title
tap title_btn
expect . currentLabel lang
tap StartLanguagePanelMc.l1
tap Titlecontinue
expect . currentLabel gameselection
expect TotalLevel currentFrame 1
expect TotalLevel.L{N}.Mc currentFrame 1
tap TotalLevel.L{N}

# --- A shipped game: its loading animation, then the engine's start screen ---
wait 8000
expect *.gameMc currentLabel start
expect *.gameMc.continuebtn visible false
shot game{N}-start.png
tap *.playbtn
expect *.gameMc currentLabel inst
tap *.backbtn
wait 100
expect *.gameMc currentLabel {view}
expect *.timeText text 0:0
shot game{N}-first-view.png"""


def later(close_panel, view):
    s = "# --- A later start: the title leads to the grid ---\nframes 180\ntap title_btn\nexpect . currentLabel gameselection\n"
    if close_panel:
        s += "tap newGame_panel.closebtn\n"
    return s + f"""tap TotalLevel.L{N}

# --- A game in progress: the start screen offers Continue ---
wait 8000
expect *.gameMc currentLabel start
expect *.continuebtn visible true
tap *.continuebtn
wait 100
expect *.gameMc currentLabel {view}"""


END = f"""
# --- The end screen: the game is escaped ---
expect *.gameMc currentLabel cong
shot game{N}-end.png
settings
tap loginpopup.clbtn
tap socialPopUps.mcClose
tap *.MainMeneumc
expect . currentLabel gameselection
expect TotalLevel.L{N}.Mc currentFrame 2
settings""".splitlines()

LEAVE = ['', '# --- Left by the main menu ---', 'tap *.menuBtn.MainMeneumc', 'expect . currentLabel gameselection',
         'settings', 'quit']


# The engine's mute button, the same in every shipped game: its box on the stage and a
# point of the stage inside it, as fractions of 800 by 480.
MUTE_BOUNDS, MUTE_AT = '565,4,42,38', '0.7325 0.05'

# Tapped before the first drag, when no animation holds the game's input.
STAGE_POINT = f"""# a point of the stage: ". at FX FY" is a point of the 800 by 480 stage also while a game
# is loaded (the root's own box then takes in the whole inventory column)
expect *.btnMute stageBounds {MUTE_BOUNDS}
expect *.btnMute currentFrame 1
tap . at {MUTE_AT}
expect *.btnMute currentFrame 2
tap . at {MUTE_AT}
expect *.btnMute currentFrame 1
# the drag by hand""".splitlines()


def by_hand(lines):
    """The way out with every drag made as a hand makes it: the pointer over the slot
    shows the item's name, a press there, a move onto the target carries the icon, and
    letting go where the icon now is uses it (the pointer has left the slot's home, so
    the name goes). A press and release on the scrollbar get the move between them."""
    out, first_drag = [], True
    for i, line in enumerate(lines):
        drag = re.match(r'drag (\S+) (\S+)$', line)
        if drag:
            slot, target = drag.groups()
            if first_drag:
                out += STAGE_POINT
                first_drag = False
            out += [f'move {slot}', 'expect *.gameMc.text_mc visible true', f'press {slot}', f'move {target}',
                    f'release {slot}', 'expect *.gameMc.text_mc visible false']
            continue
        if line.startswith('release *.mcScrollbar at ') and i > 0 and lines[i - 1].startswith('press *.mcScrollbar'):
            out.append('move' + line[len('release'):])
        out.append(line)
    return out


def write(name, head, body):
    with open(os.path.join(out, name), 'w') as f:
        f.write(head.rstrip('\n') + '\n')
        f.write('\n'.join(body).rstrip('\n') + '\n')


def expect_line(part):
    return (f"# continues in {part['view']} holding {' '.join(part['held'])}".rstrip() + '\n' +
            f"# with the flags {' '.join(part['flags'])}".rstrip() + '\n')


one = record([])
write(f'game{N}_escape.txt', f"""# Game {N} played from the first launch to its end screen in one go, by taps, drags and
# typing as a player plays it: tile {N} of the grid opens the game from the app's own
# files. The way out is the in-process walkthrough of tests/engine, recorded as script
# commands by the game_script tool (tests/e2e/make_game_scripts.py writes this file);
# a press and release on the scrollbar drags the inventory column to a slot below its
# first five.

""" + first(one[0]['view']), one[0]['lines'] + END)

write(f'game{N}_by_hand.txt', f"""# Game {N} played from the first launch to its end screen in one go, with the pointer
# moved as a hand moves it: every drag of the way out (game{N}_escape.txt) is made of a
# move onto the slot, a press, a move onto the target and a release where the icon then
# is, so each use of an item needs the move to have carried its icon; a tap on a point
# of the stage hits the mute button (tests/e2e/make_game_scripts.py writes this file).

""" + first(one[0]['view']), by_hand(one[0]['lines']) + END)

p = record(plan['breaks'])
b = plan['breaks']
write(f'game{N}_run1.txt', f"""# Game {N} left and continued, first run: from the first launch to step {b[0] + 1} of the
# way out, then left by the game's main-menu button (the shell stores the record and
# writes the file).

""" + first(p[0]['view']), p[0]['lines'] + LEAVE)
write(f'game{N}_run2.txt', expect_line(p[1]) + f"""# Game {N} left and continued, second run: continued and played to step {b[1] + 1}; then
# the app goes to the background (the shell stores the record and writes the file) and
# the program ends: the next run starts it again.

""" + later(True, p[1]['view']), p[1]['lines'] + ['', '# --- To the background ---', 'background', 'settings', 'quit'])
cut = p[2]['steps'][plan['language_after'] - b[1]] if plan['language_after'] - b[1] < len(p[2]['steps']) else len(p[2]['lines'])
write(f'game{N}_run3.txt', expect_line(p[2]) + f"""# Game {N} left and continued, third run: continued; on the way the language is changed
# inside the game (the shell's panel, a second hand-over) and play goes on in Japanese
# to step {b[2] + 1}; left by the main menu.

""" + later(True, p[2]['view']), p[2]['lines'][:cut] + [
    '', "# --- The in-game language change: the shell's panel, then Japanese ---",
    'tap *.langBtn.lan_btn', 'expect languagePanel visible true', 'tap languagePanel.l8', 'tap languagePanel.mcClose',
    'tap Titlecontinue5', 'expect *.gameMc visible true'] + p[2]['lines'][cut:] + LEAVE)
write(f'game{N}_run4.txt', expect_line(p[3]) + f"""# Game {N} left and continued, fourth run, played through --control: continued and played
# to step {b[3] + 1}; the app then goes to the background (a write of the settings file)
# and the test kills the program at once with SIGKILL.

""" + later(True, p[3]['view']), p[3]['lines'] + ['', '# --- To the background: the file is written; the program is then killed ---', 'background'])
write(f'game{N}_run5.txt', expect_line(p[4]) + f"""# Game {N} left and continued, last run: started again after the kill, continued and
# played to the end screen; the tile shows the completed mark.

""" + later(False, p[4]['view']), p[4]['lines'] + END + ['quit'])
print('written game', N)
