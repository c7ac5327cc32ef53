#!/usr/bin/env python3
# Writes game 1's end-to-end scripts (scripts/game1_*.txt) from its way out as the
# game1_script tool records it: run it from the repository root after a change of the
# game that moves its instances:  python3 tests/e2e/make_game1_scripts.py .
import subprocess, sys, os
wt = sys.argv[1]
tool = os.path.join(wt, 'build/tests/engine/game1_script')
out = os.path.join(wt, 'tests/e2e/scripts')

def parts(*breaks):
    text = subprocess.run([tool] + [str(b) for b in breaks], capture_output=True, text=True, check=True).stdout
    chunks, cur = [], None
    for line in text.splitlines():
        if line.startswith('## part'):
            cur = []
            chunks.append(cur)
            continue
        if line.startswith('# '):
            cur.append('')
            cur.append('# --- ' + line[2:] + ' ---')
        else:
            cur.append(line)
    return chunks

FIRST = """# --- First launch: splash, title, language choice, grid ---
frames 180
expect . currentLabel title
tap title_btn
expect . currentLabel lang
tap StartLanguagePanelMc.l1
tap Titlecontinue
expect . currentLabel gameselection
expect TotalLevel currentFrame 1
expect TotalLevel.L1.Mc currentFrame 1
tap TotalLevel.L1

# --- A shipped game: its loading animation, then the engine's start screen ---
wait 8000
expect *.gameMc currentLabel start
expect *.gameMc.continuebtn visible false
shot game1-start.png
tap *.playbtn
expect *.gameMc currentLabel inst
tap *.backbtn
wait 100
expect *.gameMc currentLabel main1
expect *.timeText text 0:0
shot game1-main1.png"""

def later(close_panel, view):
    s = """# --- A later start: the title leads to the grid ---
frames 180
tap title_btn
expect . currentLabel gameselection
"""
    if close_panel:
        s += "tap newGame_panel.closebtn\n"
    s += """tap TotalLevel.L1

# --- A game in progress: the start screen offers Continue ---
wait 8000
expect *.gameMc currentLabel start
expect *.continuebtn visible true
tap *.continuebtn
wait 100
expect *.gameMc currentLabel """ + view
    return s

END = """
# --- The end screen: the game is escaped ---
expect *.gameMc currentLabel cong
shot game1-end.png
settings
tap loginpopup.clbtn
tap socialPopUps.mcClose
tap *.MainMeneumc
expect . currentLabel gameselection
expect TotalLevel.L1.Mc currentFrame 2
expect TotalLevel.L2.Mc currentFrame 1
settings"""

def write(name, head, body):
    with open(os.path.join(out, name), 'w') as f:
        f.write(head.rstrip('\n') + '\n')
        f.write('\n'.join(body).rstrip('\n') + '\n')

one = parts()
write('game1_escape.txt', """# Game 1 played from the first launch to its end screen in one go, by taps and drags
# as a player plays it: tile 1 of the grid opens the game from the app's own files.
# The way out is the in-process walkthrough of tests/engine (game1_walkthrough.cpp),
# recorded as script commands by the game1_script tool; a press and release on the
# scrollbar drags the inventory column to a slot below its first five.

""" + FIRST, one[0] + END.splitlines())

p = parts(9, 18, 27, 33)
views = ['zoom6', 'zoom16', 'zoom51', 'zoom38']
write('game1_part1.txt', """# Game 1 left and continued, first run: from the first launch to the winch in the
# hall's close-up zoom6, then left by the game's main-menu button (the shell stores
# the record and writes the file).

""" + FIRST, p[0] + ['', '# --- Left by the main menu ---', 'tap *.menuBtn.MainMeneumc', 'expect . currentLabel gameselection', 'settings', 'quit'])
write('game1_part2.txt', """# Game 1 left and continued, second run: continued at zoom6, played to the nine-wheel
# lock, then the app goes to the background (the shell stores the record and writes
# the file) and the program ends: the next run starts it again.

""" + later(True, views[0]), p[1] + ['', '# --- To the background ---', 'background', 'settings', 'quit'])
cut = next(i for i, l in enumerate(p[2]) if l.startswith('# --- pull the loose brick')) - 1
write('game1_part3.txt', """# Game 1 left and continued, third run: continued at zoom16; after the wall panel
# opens the language is changed inside the game (the shell's panel, a second
# hand-over), and play goes on in Japanese to the curtain; left by the main menu.

""" + later(True, views[1]), p[2][:cut] + ['', '# --- The in-game language change: the shell\'s panel, then Japanese ---',
    'tap *.langBtn.lan_btn', 'expect languagePanel visible true', 'tap languagePanel.l8', 'tap languagePanel.mcClose',
    'tap Titlecontinue5', 'expect *.gameMc visible true', 'expect *.gameMc currentLabel zoom17'] + p[2][cut:] +
    ['', '# --- Left by the main menu ---', 'tap *.menuBtn.MainMeneumc', 'expect . currentLabel gameselection', 'settings', 'quit'])
write('game1_part4.txt', """# Game 1 left and continued, fourth run, played through --control: continued at the
# curtain and played to the switch board; the app then goes to the background (a
# write of the settings file) and the test kills the program at once with SIGKILL.

""" + later(True, views[2]), p[3] + ['', '# --- To the background: the file is written; the program is then killed ---', 'background'])
write('game1_part5.txt', """# Game 1 left and continued, last run: started again after the kill, continued at the
# switch board and played to the end screen; the tile shows the completed mark.

""" + later(False, views[3]), p[4] + END.splitlines() + ['quit'])
print('written')
