#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind student hears: the programs with Orca in the loop.

Run inside a D-Bus session and on an X display of its own:
    tools/x11/dbus-session.sh tools/x11/run-under-xvfb.sh tests/orca_speech.py BINDIR [--lang en] [PROGRAM...]
Starts speech-dispatcher (espeak-ng, its sound sent to libao's null device) and
Orca with a debug log, then each program; presses real keys through xdotool and
waits until Orca's log speaks what the case asks for (its `SPEECH OUTPUT` lines).
With PROGRAMs (derivview, wingmap, iterview) only their cases run. The session is
Russian (ru_RU.UTF-8), or English with --lang en (en_US.UTF-8): the programs, Orca and
speech-dispatcher's voice follow it, and so do the phrases the cases expect.
"""
import locale
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# pyatspi is imported by the helpers at their first question to the bus, once Orca
# has brought the accessibility bus up.
from atspi_helpers import ACCESSIBLE_ENV, application, fail, press, report_as, until, waits

BINDIR = sys.argv[1]
ARGS = sys.argv[2:]
LANGUAGE = "ru"
if ARGS[:1] == ["--lang"] and len(ARGS) > 1 and ARGS[1] in ("ru", "en"):
    LANGUAGE, ARGS = ARGS[1], ARGS[2:]
WORK = tempfile.mkdtemp(prefix="mathviews-orca-")
LOG = os.path.join(WORK, "orca.log")
# The session's locale: the programs choose their texts by it, Orca its own words.
LOCALE = {"ru": "ru_RU.UTF-8", "en": "en_US.UTF-8"}[LANGUAGE]
BASE_ENV = dict(os.environ, HOME=WORK, XDG_RUNTIME_DIR=os.path.join(WORK, "run"),
                XDG_CONFIG_HOME=os.path.join(WORK, "config"), XDG_DATA_HOME=os.path.join(WORK, "data"),
                XDG_CACHE_HOME=os.path.join(WORK, "cache"), LANG=LOCALE, LANGUAGE=LANGUAGE, LC_ALL=LOCALE)
APP_ENV = dict(BASE_ENV, **ACCESSIBLE_ENV)
processes = []


def start(command, env, **kw):
    proc = subprocess.Popen(command, env=env, **kw)
    processes.append(proc)
    return proc


def stop(proc):
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def log_text():
    try:
        with open(LOG, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


# One utterance; a memo read whole spans lines.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'[\w-]+': ", re.S)


def spoken(since=0):
    """The utterances logged after position `since` of the log."""
    return [m.group(1) for m in SPEECH.finditer(log_text()[since:])]


def print_spoken():
    """Prints what Orca has said, after a failure's message."""
    print("orca: what Orca said:\n  " + "\n  ".join(spoken()), file=sys.stderr)


report_as("orca", print_spoken)


def speech_dispatcher():
    """speech-dispatcher on a socket of this run, espeak-ng into libao's null device."""
    conf = os.path.join(WORK, "speechd")
    os.makedirs(os.path.join(conf, "modules"))
    os.makedirs(APP_ENV["XDG_RUNTIME_DIR"], mode=0o700)
    shutil.copy("/etc/speech-dispatcher/modules/espeak-ng.conf", os.path.join(conf, "modules"))
    with open(os.path.join(conf, "speechd.conf"), "w") as f:
        f.write('AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                'DefaultModule espeak-ng\nAudioOutputMethod "libao"\n'
                f'DefaultLanguage "{LANGUAGE}"\n')
    with open(os.path.join(WORK, ".libao"), "w") as f:
        f.write("default_driver=null\n")
    socket = os.path.join(WORK, "run", "speechd.sock")
    BASE_ENV["SPEECHD_ADDRESS"] = "unix_socket:" + socket
    start(["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-c", "unix_socket", "-S", socket,
           "-P", os.path.join(WORK, "speechd.pid"), "-L", WORK], BASE_ENV,
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    until(lambda: os.path.exists(socket), "speech-dispatcher opened no socket")


# Orca is started as /usr/bin/orca's main() does, with two differences. Its debug log
# is written line by line (Orca's own file is buffered, so the last utterance could
# wait in the buffer for seconds). And it neither kills other Orcas of this user, as
# --replace does, nor refuses to start beside them, nor takes the process name
# "orca": other screen readers on this machine are left alone, and they leave it.
# Orca 43 reaches its settings through orca.getSettingsManager(), Orca 48 through
# settings_manager.get_manager().
ORCA_LAUNCHER = """
import sys
prefs, log = sys.argv[1], sys.argv[2]
sys.argv = ["orca"]
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1)
try:
    # Orca 48, in the order /usr/bin/orca imports them: its modules import each other.
    from orca import debugging_tools_manager, messages, settings, script_manager, settings_manager
except ImportError:
    settings_manager = None
if settings_manager is not None and hasattr(settings_manager, "get_manager"):
    manager = settings_manager.get_manager()
    manager.activate(prefs, {})
    sys.path.insert(0, manager.get_prefs_dir())
else:
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
from orca import orca
sys.exit(orca.main())
"""


def orca():
    prefs = os.path.join(WORK, "orca-prefs")
    os.makedirs(prefs)
    errors = os.path.join(WORK, "orca.err")
    with open(errors, "w") as err:
        proc = start([sys.executable, "-c", ORCA_LAUNCHER, prefs, LOG], BASE_ENV, stdout=subprocess.DEVNULL,
                     stderr=err)
    if not waits(lambda: spoken() or proc.poll() is not None, timeout=30) or not spoken():
        with open(errors, encoding="utf-8", errors="replace") as err:
            fail("Orca did not start; it wrote:\n" + "".join(err.readlines()[-30:]))


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True, env=APP_ENV)


def words(text):
    """`text` with its blanks and line breaks as single blanks: Orca's log indents the
    lines of a long utterance after the first."""
    return " ".join(text.split())


def says(line, what):
    """Whether the utterance `line` holds the whole phrase `what`, not a piece of a
    longer number or word."""
    line, what = words(line), words(what)
    at = line.find(what)
    while at >= 0:
        end = at + len(what)
        if (at == 0 or not line[at - 1].isalnum()) and (end == len(line) or not line[end].isalnum()):
            return True
        at = line.find(what, at + 1)
    return False


def hears(what, since, timeout=8):
    """Waits until one utterance after `since` contains `what`."""
    until(lambda: any(says(line, what) for line in spoken(since)),
          f"{what!r} was never spoken; after the keys Orca said {spoken(since)}", timeout)


def settle(timeout=5):
    """Waits until Orca has logged nothing new for 0.7 s."""
    last, quiet_since = len(log_text()), time.time()
    deadline = time.time() + timeout
    while time.time() < deadline and time.time() - quiet_since < 0.7:
        time.sleep(0.05)
        now = len(log_text())
        if now != last:
            last, quiet_since = now, time.time()


def tab_to(name, most=10):
    """Presses Tab until Orca names the control `name`."""
    for _ in range(most):
        mark = len(log_text())
        key("Tab")
        reached = lambda: any(words(line).startswith(words(name)) for line in spoken(mark))
        if waits(reached, timeout=2):
            return
        # A busy machine may delay the words of the control Tab landed on: they are
        # judged once spoken, so that a late name is not taken for another control.
        waits(lambda: spoken(mark), timeout=8)
        settle()
        if reached():
            return
    fail(f"Tab never reached {name!r}")


def hear(*expected):
    """The phrases `expected` are spoken whole, in this order, each once."""
    def check(since):
        for phrase in expected:
            hears(phrase, since)
        settle()
        lines = spoken(since)
        at = []
        for phrase in expected:
            times = [i for i, line in enumerate(lines) if says(line, phrase)]
            if len(times) > 1:
                fail(f"{phrase!r} was spoken {len(times)} times: {[lines[i] for i in times]}")
            at.append(times[0])
        if at != sorted(at):
            fail(f"{list(expected)} were not spoken in this order: {lines}")
    return check


def together(name, value):
    """A control is spoken with its name and its value in one utterance (Orca 43 says
    the role after the value, Orca 48 between the two)."""
    def check(since):
        until(lambda: any(says(line, name) and says(line, value) for line in spoken(since)),
              f"{name!r} was never spoken with {value!r}; Orca said {spoken(since)}", 8)
    return check


def first_heard(expected, key):
    """After the key `key`, the first utterance (Orca's echo of the key aside) says
    `expected`."""
    def check(since):
        hears(expected, since)
        said = [line for line in spoken(since) if words(line).lower() != key.lower()]
        if not says(said[0], expected):
            fail(f"{expected!r} was not heard first: Orca said {said}")
        hear(expected)(since)
    return check


# espeak-ng, the voice speech-dispatcher speaks with here, turned into phonemes: what the
# student hears, whatever characters Orca sent.
_espeak = None


def phonemes(text):
    global _espeak
    import ctypes
    if _espeak is None:
        _espeak = ctypes.CDLL("libespeak-ng.so.1")
        _espeak.espeak_TextToPhonemes.restype = ctypes.c_char_p
        _espeak.espeak_TextToPhonemes.argtypes = [ctypes.POINTER(ctypes.c_void_p), ctypes.c_int, ctypes.c_int]
        # Retrieval only, no sound; then the session's voice.
        if _espeak.espeak_Initialize(1, 0, None, 0) < 0 or _espeak.espeak_SetVoiceByName(LANGUAGE.encode()) != 0:
            fail(f"espeak-ng's voice {LANGUAGE!r} did not start")
    encoded = ctypes.create_string_buffer(text.encode())
    pointer = ctypes.c_void_p(ctypes.addressof(encoded))
    clauses = []
    while pointer.value:
        # UTF-8 text in, IPA phonemes out.
        clauses.append(_espeak.espeak_TextToPhonemes(ctypes.byref(pointer), 1, 0x02).decode())
    return " ".join(" ".join(clauses).split())


def sounds(start, phrase):
    """The utterance that begins with `start` (after Orca's own words) sounds as
    `phrase` does: judged on espeak-ng's phonemes, not on the characters sent."""
    def check(since):
        hears(start, since)
        settle()
        wanted = phonemes(phrase)
        lines = [line for line in spoken(since) if start in line]
        heard = [phonemes(line) for line in lines]
        if not any(wanted in h for h in heard):
            fail(f"{phrase!r} [{wanted}] was not heard: Orca sent {lines}, heard as {heard}")
    return check


def never_said(phrase):
    """After the last key, once Orca is quiet, no utterance holds `phrase`."""
    def check(since):
        settle()
        said = [line for line in spoken(since) if says(line, phrase)]
        if said:
            fail(f"{phrase!r} was spoken: {said}")
    return check


def nothing_saved(back):
    """Once the save dialog has closed and the control `back` has the focus again, no
    picture was written anywhere in the session's home."""
    def check(since):
        hears(back, since)
        written = [os.path.join(folder, name) for folder, _, names in os.walk(WORK) for name in names
                   if name.lower().endswith((".png", ".svg", ".pdf"))]
        if written:
            fail(f"the save dialog closed with Escape wrote {written}")
    return check


def whole_number(number):
    """The number spoken to its last digit, and never one character short."""
    def check(since):
        hears(number, since)
        settle()
        cut = [line for line in spoken(since) if number[:-1] in line and number not in line]
        if cut:
            fail(f"{number!r} was also spoken one character short: {cut}")
    return check


def held(name, seconds, words_):
    """Holds key `name` down for `seconds` (the server repeats it some twenty times):
    the first step is spoken, before the repeat starts, and the value it ends at
    after the release; no utterance with `words_` for each repeat, and none twice."""
    def check(since):
        mark = len(log_text())
        subprocess.run(["xdotool", "keydown", name], check=True, env=APP_ENV)
        time.sleep(seconds)
        subprocess.run(["xdotool", "keyup", name], check=True, env=APP_ENV)
        hears(words_, mark)
        settle()
        times = [line for line in spoken(mark) if words_ in line]
        if len(times) > HELD_MOST or len(set(times)) != len(times):
            fail(f"a held {name} was spoken {len(times)} times: {times}")
        # Nor is any value on the way heard, as Orca reads a focused field's new text:
        # only the first step's value and the last.
        values = []
        for line in spoken(mark):
            found = re.search(r"\d+\.\d+", line)
            if found and found.group() not in values:
                values.append(found.group())
        if len(values) > HELD_MOST:
            fail(f"a held {name} was heard at {len(values)} values: {values} in {spoken(mark)}")
    return check


# What a held key may be heard at most: its first step and the value it ends at (the
# program holds a held key's announcements until its release).
HELD_MOST = 2
app_name = [""]


def session(program, close_title, cases):
    """Starts `program`, closes its title window, then runs its cases in order."""
    # What Orca says from the start on counts: a window without a title window
    # (iterview) may be spoken before it is found on the bus.
    mark = len(log_text())
    proc = start([os.path.join(BINDIR, program)], APP_ENV)
    app = application(program, proc)
    app_name[0] = app.name
    close_title(app)
    for name, steps in cases:
        for step in steps:
            if isinstance(step, str):
                mark = len(log_text())
                key(step)
            else:
                step(mark)
        print(f"orca: {program}: {name}: spoken as it should")
    stop(proc)


# Where in the log the main window's speech begins: before the title window's last
# OK is pressed, after what the title window said (its name begins as the main
# window's does in wingmap).
main_window_since = {}


def press_ok(*descriptions):
    """Presses the OK buttons of a title window, told apart by their descriptions."""
    def close(app):
        for description in descriptions:
            main_window_since[app.name] = len(log_text())
            press(app, "OK", description)
    return close


def from_main_window(check):
    """`check` on what was said since the main window's speech began."""
    def run(since):
        check(max(since, main_window_since.get(app_name[0], 0)))
    return run


def help_page_read_whole(open_help, last_words, close_help):
    """wingmap's title window: OK (`open_help`) turns to the help page, whose memo is
    heard whole (its text begins with an empty line) to its `last_words`, then the help
    page's OK (`close_help`)."""
    def close(app):
        press_ok(open_help)(app)
        settle()
        mark = len(log_text())
        key("shift+Tab")
        hears(last_words, mark)
        press_ok(close_help)(app)
    return close


# The cases, each a list of steps: a key name is pressed for real, a function waits
# for what Orca must say after the last key. The phrases are the programs' own, not
# the words Orca adds for roles ("рамка", "кнопка вращения"), which differ between
# Orca 43 and 48. One table for each language, the same cases in both.
CASES = {}
CASES["ru"] = {
    "derivview": (press_ok("Закрыть титульное окно"), [
        ("the main window at start: its name and its keys", [
            from_main_window(hear("Геометрический смысл производных",
                                  "Стрелки вверх и вниз меняют коэффициент в поле на один шаг"))]),
        ("Tab onto the instruction memo, read whole", [
            lambda since: tab_to("Указание"),
            hear("Меняйте значения параметров (кнопками вверх-вниз) и следите, как меняется при этом вид "
                 "кривой и касательной к ней.")]),
        ("Tab onto a1, a spin button of its coefficient", [
            lambda since: tab_to("Коэффициент a1"), together("Коэффициент a1: 1-я производная Y'", "0.60")]),
        ("Up on a1, then the new hint", [lambda since: settle(), "Up",
                                         hear("а1 = 0.70; 1-я производная игрек штрих 0.70",
                                              "Меняются значения первой производной")]),
        ("Page Up on a1, ten steps", [lambda since: settle(), "Prior", hear("а1 = 1.70; 1-я производная игрек штрих 1.70")]),
        ("a1 down to -0.60, heard with «минус»", [
            lambda since: settle(), "Next", "Next", "Down", "Down", "Down",
            hear("а1 = минус 0.60; 1-я производная игрек штрих минус 0.60"),
            sounds("а1 = ", "а1 = минус 0.60; 1-я производная игрек штрих минус 0.60")]),
        ("Down held on a1", [held("Down", 1.5, "а1 = ")]),
        ("Tab onto Y‴", [lambda since: settle(), lambda since: tab_to("3-я производная"),
                         whole_number("0.0012")]),
        ("the remarks: their comparisons in words", [
            lambda since: tab_to("Замечания"), hear("Если они равны, игрек три штриха=0",
                                                   "игрек три штриха больше нуля ( меньше нуля)")]),
        # From the menu key on: the key list neither as the menu opens nor as it closes (the
        # chart keeps the focus throughout, and Orca says nothing more of it).
        ("the menu key on the chart", [lambda since: tab_to("ГЕОМЕТРИЧЕСКИЙ СМЫСЛ ВЫСШИХ ПРОИЗВОДНЫХ"),
                                       lambda since: settle(), "Menu", hear("Копировать рисунок"),
                                       lambda since: key("Escape"),
                                       never_said("Стрелки вверх и вниз меняют коэффициент")]),
        ("the save dialog: the size box with its value, Down heard, Escape saves nothing", [
            lambda since: settle(), "Menu", hear("Копировать рисунок"), "Up", hear("Сохранить рисунок…"),
            "Return", hear("Сохранить рисунок"), lambda since: settle(),
            lambda since: tab_to("Размер", most=20), together("Размер", "как на экране"),
            lambda since: settle(), "Down", hear("Размер: тот же размер, вдвое больше точек"),
            lambda since: settle(), "Escape", nothing_saved("ГЕОМЕТРИЧЕСКИЙ СМЫСЛ ВЫСШИХ ПРОИЗВОДНЫХ")]),
    ]),
    "wingmap": (help_page_read_whole("Открыть страницу справки", "между точками на плоскостях аргумента и функции",
                                     "Закрыть справку и открыть главное окно"), [
        ("the main window at start: its name and its keys", [
            # Orca 43 reads the keys from the description, Orca 48 hears them announced with
            # the letters named («эф1 и эф2»): the words after the keys are the same.
            from_main_window(hear("Преобразование Жуковского",
                                  "сдвигают центр окружности влево и вправо на 0.02"))]),
        ("F2", [lambda since: settle(), "F2", hear("икс цэ 0.12")]),
        ("F2 with the focus in Xc", [lambda since: tab_to("Xc"), lambda since: settle(), "F2", hear("икс цэ 0.14")]),
        ("Up in Xc: the value and the keys that change it", [
            lambda since: settle(), "Up", hear("икс цэ 0.14; икс цэ меняют клавиши эф1 и эф2")]),
        ("Tab out of Xc: no word of an empty selection", [
            lambda since: settle(), "Tab", hear("Yc"), never_said("Текст не выделен")]),
        ("a key hint: its minus heard, the screen's hyphen not", [
            lambda since: tab_to("var", most=4), lambda since: hears("эф1= минус 0.02", since), never_said("F1= - 0.02")]),
        ("F6 on the Z chart: the value before anything else", [
            lambda since: tab_to("Преобразование Жуковского - аргумент Z", most=20),
            lambda since: settle(), "F6", first_heard("эр 1.11", "F6")]),
        # Of the whole session: no field's name said twice (its label's and its own), no
        # word for the stack that holds the pages.
        ("never a name twice, nor the pages' stack", [
            lambda since: never_said("R R")(0), lambda since: never_said("панель с уровнями")(0)]),
    ]),
    "iterview": (lambda app: None, [
        ("the main window at start: its name and its keys", [
            hear("Сходимость итераций", "Пробел или Enter нажимает кнопку в фокусе")]),
        ("the explanation below the verdict, told with the chart", [
            lambda since: settle(), "Tab", hear("Расходящийся итерационный процесс у с индексом ка",
                                                "где бэ большое равно бэ малое, умноженному на модуль эф штрих")]),
        ("step mode, four single ШАГ, each with its result", [
            lambda since: tab_to("автоматический"), "Down", hear("пошаговый"),
            lambda since: tab_to("ШАГ"), lambda since: settle(),
            "space", hear("бэ = 0.00, шаг 1: у = 10.00"),
            "space", hear("шаг 2: у = минус 20.00"),
            "space", hear("шаг 3: у = 40.00, процесс расходится"),
            "space", hear("шаг 4: у = минус 80.00, процесс расходится")]),
        ("automatic mode, Старт, then Увеличить up to b = 0.30: b and the verdict", [
            lambda since: tab_to("пошаговый"), "Up", hear("автоматический"),
            lambda since: tab_to(" Старт "), "Return", hear("Увеличить, бэ = 0.00, процесс расходится"),
            lambda since: settle(), "Return", hear("бэ = 0.10, процесс расходится"),
            lambda since: settle(), "Return", hear("бэ = 0.20, процесс расходится"),
            lambda since: settle(), "Return", hear("бэ = 0.30, процесс сходится")]),
        ("never the pages' stack", [lambda since: never_said("панель с уровнями")(0)]),
    ]),
}

CASES["en"] = {
    "derivview": (press_ok("Close the title window"), [
        ("the main window at start: its name and its keys", [
            from_main_window(hear("The geometric meaning of derivatives",
                                  "The Up and Down arrows change the coefficient in the field by one step"))]),
        ("Tab onto the instruction memo, read whole", [
            lambda since: tab_to("Instructions"),
            hear("Change the parameters (with the up and down buttons) and watch how the curve and its tangent "
                 "change.")]),
        ("Tab onto a1, a spin button of its coefficient", [
            lambda since: tab_to("Coefficient a1"), together("Coefficient a1: 1st derivative Y'", "0.60")]),
        ("Up on a1", [lambda since: settle(), "Up", hear("a1 = 0.70; 1st derivative Y' 0.70")]),
        ("Page Up on a1, ten steps", [lambda since: settle(), "Prior", hear("a1 = 1.70; 1st derivative Y' 1.70")]),
        ("a1 down to -0.60, heard with «minus»", [
            lambda since: settle(), "Next", "Next", "Down", "Down", "Down",
            hear("a1 = minus 0.60; 1st derivative Y' minus 0.60"),
            sounds("a1 = ", "a1 = minus 0.60; 1st derivative Y' minus 0.60")]),
        ("Down held on a1", [held("Down", 1.5, "a1 = ")]),
        ("Tab onto Y‴", [lambda since: settle(), lambda since: tab_to("3rd derivative"),
                         whole_number("0.0012")]),
        ("the remarks: their comparisons in words", [
            lambda since: tab_to("Remarks"), hear("greater than 0 ( less than 0)")]),
        # From the menu key on: the key list neither as the menu opens nor as it closes (the
        # chart keeps the focus throughout, and Orca says nothing more of it).
        ("the menu key on the chart", [lambda since: tab_to("THE GEOMETRIC MEANING OF HIGHER DERIVATIVES"),
                                       lambda since: settle(), "Menu", hear("Copy picture"),
                                       lambda since: key("Escape"),
                                       never_said("The Up and Down arrows change the coefficient")]),
        ("the save dialog: the size box with its value, Down heard, Escape saves nothing", [
            lambda since: settle(), "Menu", hear("Copy picture"), "Up", hear("Save picture…"),
            "Return", hear("Save picture"), lambda since: settle(),
            lambda since: tab_to("Size", most=20), together("Size", "as on the screen"),
            lambda since: settle(), "Down", hear("Size: the same size, twice the pixels"),
            lambda since: settle(), "Escape", nothing_saved("THE GEOMETRIC MEANING OF HIGHER DERIVATIVES")]),
    ]),
    "wingmap": (help_page_read_whole("Open the help page", "The marks on the circle show which points of the",
                                     "Close the help and open the main window"), [
        ("the main window at start: its name and its keys", [
            from_main_window(hear("The Joukowski transform",
                                  "F1 and F2 move the centre of the circle left and right by 0.02"))]),
        ("F2", [lambda since: settle(), "F2", hear("Xc 0.12")]),
        ("F2 with the focus in Xc", [lambda since: tab_to("Xc"), lambda since: settle(), "F2", hear("Xc 0.14")]),
        ("a key hint: its minus heard, the screen's hyphen not", [
            lambda since: settle(), lambda since: tab_to("var", most=5), lambda since: hears("F1= minus 0.02", since),
            never_said("F1= - 0.02")]),
        ("F6 on the Z chart: the value before anything else", [
            lambda since: tab_to("Joukowski transform - argument Z", most=20),
            lambda since: settle(), "F6", first_heard("R 1.11", "F6")]),
        ("never a name twice, nor the pages' stack", [
            lambda since: never_said("R R")(0), lambda since: never_said("layered pane")(0)]),
    ]),
    "iterview": (lambda app: None, [
        ("the main window at start: its name and its keys", [
            hear("Convergence of iterations", "Space or Enter presses the focused button")]),
        ("the explanation below the verdict: capital B told from small b", [
            lambda since: settle(), "Tab", hear("where capital B equals small b times the absolute value of f prime")]),
        ("step mode, four single STEP, each with its result", [
            lambda since: tab_to("automatic"), "Down", hear("step by step"),
            lambda since: tab_to("STEP"), lambda since: settle(),
            "space", hear("b = 0.00, step 1: u = 10.00"),
            "space", hear("step 2: u = minus 20.00"),
            "space", hear("step 3: u = 40.00, the process diverges"),
            "space", hear("step 4: u = minus 80.00, the process diverges")]),
        ("automatic mode, Start, then Increase up to b = 0.30: b and the verdict", [
            lambda since: tab_to("step by step"), "Up", hear("automatic"),
            lambda since: tab_to(" Start "), "Return", hear("Increase, b = 0.00, the process diverges"),
            lambda since: settle(), "Return", hear("b = 0.10, the process diverges"),
            lambda since: settle(), "Return", hear("b = 0.20, the process diverges"),
            lambda since: settle(), "Return", hear("b = 0.30, the process converges")]),
        ("never the pages' stack", [lambda since: never_said("layered pane")(0)]),
    ]),
}


# The Orcas of Debian 12 and 13, whose internals the launcher knows.
KNOWN_ORCAS = ("43", "48")
NOT_RUN = 77


def orca_version():
    try:
        from orca import orca_platform
        return orca_platform.version
    except Exception:
        return None


def main():
    version = orca_version()
    if not version or version.split(".")[0] not in KNOWN_ORCAS:
        print(f"orca: Orca {version}: started here are Orca {' and '.join(KNOWN_ORCAS)} only; not run")
        sys.exit(NOT_RUN)
    try:
        locale.setlocale(locale.LC_ALL, LOCALE)
    except locale.Error:
        # speech-dispatcher stops at once where its locale is missing; ./dev test makes it.
        print(f"orca: the locale {LOCALE} is not installed; not run")
        sys.exit(NOT_RUN)
    print(f"orca: Orca {version}, {LOCALE}")
    speech_dispatcher()
    orca()
    only = ARGS or list(CASES[LANGUAGE])
    for program in only:
        close_title, cases = CASES[LANGUAGE][program]
        session(program, close_title, cases)


try:
    main()
finally:
    for p in reversed(processes):
        stop(p)
    if os.environ.get("ORCA_KEEP"):
        print("orca: log kept in " + LOG)
    else:
        shutil.rmtree(WORK, ignore_errors=True)
