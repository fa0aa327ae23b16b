#!/usr/bin/env python3
"""Drives the real sorvane program the way a user does: on a private X display (Xvfb), with
real mouse and keyboard input (xdotool) and the real X clipboard (xclip).

    e2e_test.py PATH/TO/sorvane

The clipboard and the exit status are what the test observes. On a failure it prints what it
expected and what it saw, keeps a screenshot of the window and the program's output in a
temporary folder and prints that folder's path.
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TWIPS_PER_PIXEL = 15
CLIENT_TWIPS = (7140, 6990)

# The boxes (left, top, width, height) in twips from the top-left of the client area, below the
# menu bar, of the controls the test touches; the same numbers as the window's control table.
BOXES = {
    "hscRed": (2760, 3600, 1695, 255),
    "hscGreen": (2760, 4080, 1695, 255),
    "btnRedraw": (4920, 2520, 1575, 615),
    "btnUndo": (4920, 3960, 1575, 615),
    "btnCPBack": (4920, 4680, 1575, 615),
    "btnCPText": (4920, 5400, 1575, 615),
    "btnEnd": (4920, 6120, 1575, 615),
}

# A scroll bar's arrow buttons are at most as wide as the bar is high, so a point this far in
# from its right end is on the right arrow in any style.
ARROW_INSET_PX = 5

STARTUP_SECONDS = 30  # generous: a sanitizer build starts slowly
REACTION_SECONDS = 10  # upper bound on the program reacting to one input
POLL_SECONDS = 0.05


def px(twips):
    return round(twips / TWIPS_PER_PIXEL)


class Failure(Exception):
    pass


def expect_equal(what, expected, seen):
    if seen != expected:
        raise Failure(f"{what}: expected {expected!r}, saw {seen!r}")


def poll(deadline_seconds, probe):
    """Calls probe until it returns something other than None or the time is up; returns the
    last answer (None when the time ran out)."""
    deadline = time.monotonic() + deadline_seconds
    while True:
        answer = probe()
        if answer is not None or time.monotonic() > deadline:
            return answer
        time.sleep(POLL_SECONDS)


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class XServer:
    """A private Xvfb on a display number the server picks itself, so that parallel runs never
    collide."""

    def __init__(self, log_dir):
        read_end, write_end = os.pipe()
        self.log = open(os.path.join(log_dir, "xvfb.log"), "wb")
        self.process = subprocess.Popen(
            # -noreset: without it the server starts over whenever its last client leaves,
            # and a program connecting just then is turned away.
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-dpi", "96", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        os.close(write_end)
        try:
            number = self._read_display_number(read_end)
        except Exception:
            self.close()
            raise
        finally:
            os.close(read_end)
        self.display = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)

    def _read_display_number(self, read_end):
        text = b""
        deadline = time.monotonic() + STARTUP_SECONDS
        while not text.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                raise Failure("Xvfb did not report its display number")
            chunk = os.read(read_end, 64)
            if not chunk:
                raise Failure("Xvfb ended before it opened a display (see xvfb.log)")
            text += chunk
        return int(text)

    def run(self, *command, check=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True,
                                timeout=REACTION_SECONDS)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result

    def close(self):
        stop(self.process)
        self.log.close()


class Clipboard:
    """The X clipboard as another program sees it."""

    SENTINEL = "sorvane-e2e: nothing copied yet"

    def __init__(self, server):
        self.server = server
        self.holder = None

    def clear(self):
        """Puts a text no copy button produces on the clipboard, so that a stale code from an
        earlier copy can never pass for a fresh one. xclip keeps serving it until the program
        takes the clipboard over."""
        self.release()
        self.holder = subprocess.Popen(
            ["xclip", "-selection", "clipboard", "-in", "-quiet"], env=self.server.env,
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.holder.stdin.write(self.SENTINEL.encode())
        self.holder.stdin.close()
        if poll(REACTION_SECONDS, lambda: self.read() == self.SENTINEL or None) is None:
            raise Failure("xclip could not put a text on the clipboard")

    def read(self):
        result = self.server.run("xclip", "-selection", "clipboard", "-out", check=False)
        return result.stdout if result.returncode == 0 else None

    def wait_for(self, expected):
        """The clipboard's text once the program has put something there, or the last text seen
        when it never becomes what was expected."""
        last = [None]

        def probe():
            last[0] = self.read()
            return last[0] if last[0] == expected else None

        return poll(REACTION_SECONDS, probe) or last[0]

    def release(self):
        if self.holder is not None:
            stop(self.holder)
            self.holder = None


class Program:
    """One run of sorvane with its window found and holding the keyboard focus."""

    def __init__(self, binary, server, log_dir, run_name):
        self.server = server
        self.log_dir = log_dir
        self.run_name = run_name
        self.log_path = os.path.join(log_dir, f"{run_name}.log")
        runtime_dir = os.path.join(log_dir, f"{run_name}-runtime")
        os.mkdir(runtime_dir, 0o700)
        env = dict(server.env, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8",
                   XDG_RUNTIME_DIR=runtime_dir)
        # Settings of the user's desktop that would change sizes, style or input handling.
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                     "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_IM_MODULE"):
            env.pop(name, None)
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen([binary], env=env, stdin=subprocess.DEVNULL,
                                            stdout=log, stderr=subprocess.STDOUT)
        self.window = None
        self.clipboard = Clipboard(server)
        try:
            self.window = self._find_window()
            self.client_origin = self._client_origin()
            # No window manager gives the window the focus; a user would click on it.
            self.server.run("xdotool", "windowfocus", "--sync", self.window)
        except Failure as error:
            shot = self.screenshot()
            self.close()
            raise Failure(f"{error} (screenshot: {shot})" if shot else str(error)) from None
        except BaseException:
            self.close()
            raise

    def _find_window(self):
        def probe():
            if self.process.poll() is not None:
                raise Failure(f"sorvane ended at start with status {self.process.returncode}")
            found = self.server.run("xdotool", "search", "--onlyvisible", "--name",
                                    "^Sorvane$", check=False).stdout.split()
            return found[0] if found else None

        window = poll(STARTUP_SECONDS, probe)
        if window is None:
            raise Failure(f"no visible window named 'Sorvane' within {STARTUP_SECONDS} s")
        return window

    def _client_origin(self):
        shell = self.server.run("xdotool", "getwindowgeometry", "--shell", self.window).stdout
        geometry = dict(line.split("=", 1) for line in shell.split())
        x, y = int(geometry["X"]), int(geometry["Y"])
        width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        client_width, client_height = (px(t) for t in CLIENT_TWIPS)
        expect_equal("window width", client_width, width)
        # The menu bar takes whatever the window has above the client area.
        if height <= client_height:
            raise Failure(f"window height: expected a menu bar above the {client_height} px "
                          f"client area, saw a window {height} px high")
        return x, y + height - client_height

    def point(self, control, where="centre"):
        left, top, width, height = BOXES[control]
        x0, y0 = self.client_origin
        y = y0 + px(top + height / 2)
        if where == "right arrow":
            return x0 + px(left + width) - ARROW_INSET_PX, y
        return x0 + px(left + width / 2), y

    def click(self, control, where="centre"):
        x, y = self.point(control, where)
        # One xdotool call: the server takes the move before the press, so the press lands
        # on the control without waiting for the pointer.
        self.server.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def keys(self, *names):
        self.server.run("xdotool", "key", "--delay", "20", *names)

    def choose_from_menu(self, access_key):
        """Opens the menu with Alt+M and chooses the item with its access key."""
        before = set(self._visible_windows())
        self.keys("alt+m")
        # The pop-up is a window of its own; choosing before it shows would race the program.
        if poll(REACTION_SECONDS, lambda: (set(self._visible_windows()) - before) or None) is None:
            raise Failure("Alt+M opened no menu")
        self.keys(access_key)

    def _visible_windows(self):
        return self.server.run("xdotool", "search", "--onlyvisible", "--pid",
                               str(self.process.pid), check=False).stdout.split()

    def copy_with(self, button, expected, when=""):
        """Clicks a copy button and checks the text that lands on the clipboard."""
        self.clipboard.clear()
        self.click(button)
        expect_equal(f"clipboard after clicking {button}{when}", expected,
                     self.clipboard.wait_for(expected))

    def wait_for_exit(self, how):
        try:
            status = self.process.wait(timeout=REACTION_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f"sorvane still runs {REACTION_SECONDS} s after {how}") from None
        expect_equal(f"exit status after {how}", 0, status)

    def screenshot(self):
        path = os.path.join(self.log_dir, f"{self.run_name}.png")
        if self.window is None or self.process.poll() is not None:
            return None
        result = self.server.run("import", "-window", self.window, path, check=False)
        return path if result.returncode == 0 else None

    def close(self):
        self.clipboard.release()
        stop(self.process)


# The cases. Each gets a running program and leaves it running unless it is about ending it.

def window_carries_both_icon_sizes(program):
    icon = program.server.run("xprop", "-id", program.window, "_NET_WM_ICON").stdout
    for size in (16, 32):
        if f"Icon ({size} x {size})" not in icon:
            raise Failure(f"window icon: expected a {size} x {size} image, saw:\n{icon[:300]}")


def copy_buttons_copy_the_codes(program):
    for button, code in (("btnCPBack", "#000000"), ("btnCPText", "#FFFFFF")):
        program.copy_with(button, code)


def keyboard_changes_apply_on_enter(program):
    # The focus starts on the apply button; the sliders come after the six buttons.
    program.keys(*["Tab"] * 6)
    program.keys(*["Right"] * 18)
    # Moving a slider changes nothing on display until it is applied.
    program.copy_with("btnCPBack", "#000000", " (Red moved to 18, not applied yet)")
    # From the copy button, the slider is five stops on.
    program.keys(*["Tab"] * 5)
    program.keys("Return")
    program.copy_with("btnCPBack", "#120000", " (Enter pressed on the Red slider)")


def immediate_mode_applies_at_once(program):
    program.choose_from_menu("n")
    program.click("hscGreen", "right arrow")
    program.copy_with("btnCPBack", "#000100", " (Green moved to 1 in immediate mode)")
    # The click also gives the slider the focus. The apply button is disabled now, so Enter
    # must do nothing; an apply would make the previous colour #000200 as well, and going back
    # one colour would no longer show #000100.
    program.click("hscGreen", "right arrow")
    program.keys("Return")
    program.choose_from_menu("n")
    program.click("btnUndo")
    program.copy_with("btnCPBack", "#000100",
                      " (Green moved to 2, Enter, immediate mode off, previous colour)")


def end_button_ends_the_program(program):
    program.click("btnEnd")
    program.wait_for_exit("clicking btnEnd")


def menu_exit_ends_the_program(program):
    program.choose_from_menu("x")
    program.wait_for_exit("choosing 終了 from the menu")


# Each run starts the program afresh: the keyboard case needs the focus where it starts and the
# copy case the initial colours. Every run ends the program one of the two ways there are.
RUNS = (
    ("copy", [window_carries_both_icon_sizes, copy_buttons_copy_the_codes,
              end_button_ends_the_program]),
    ("keyboard", [keyboard_changes_apply_on_enter, menu_exit_ends_the_program]),
    ("immediate", [immediate_mode_applies_at_once, end_button_ends_the_program]),
)


def run_cases(binary, server, log_dir, run_name, cases):
    """Runs the cases in order on one program; returns the failures as printable lines."""
    try:
        program = Program(binary, server, log_dir, run_name)
    except (Failure, subprocess.SubprocessError, OSError) as error:
        return [f"{run_name}: starting sorvane: {error}"]
    try:
        for case in cases:
            try:
                case(program)
            except (Failure, subprocess.SubprocessError) as error:
                shot = program.screenshot()
                lines = [f"{run_name}: {case.__name__}: {error}"]
                lines.append(f"  screenshot: {shot}" if shot else "  screenshot: none (no window)")
                lines.append(f"  program output: {program.log_path}")
                return lines
            print(f"ok   {run_name}: {case.__name__}", flush=True)
        return []
    finally:
        program.close()


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: e2e_test.py PATH/TO/sorvane")
    binary = os.path.abspath(sys.argv[1])
    missing = [tool for tool in ("Xvfb", "xdotool", "xclip", "xprop", "import")
               if shutil.which(tool) is None]
    if missing:
        sys.exit(f"e2e_test: missing {', '.join(missing)}; scripts/install-deps installs them")
    if not os.access(binary, os.X_OK):
        sys.exit(f"e2e_test: {binary} is not an executable")

    log_dir = tempfile.mkdtemp(prefix="sorvane-e2e-")
    failures = []
    server = None
    # A terminating ctest sends SIGTERM; turning it into an exception runs the clean-up below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("e2e_test: terminated"))
    try:
        server = XServer(log_dir)
        for run_name, cases in RUNS:
            failures += run_cases(binary, server, log_dir, run_name, cases)
    except (Failure, subprocess.SubprocessError) as error:
        failures.append(f"X server: {error}")
    finally:
        if server is not None:
            server.close()

    if failures:
        print("FAILED", *failures, f"logs and screenshots: {log_dir}", sep="\n", flush=True)
        return 1
    shutil.rmtree(log_dir)
    print("all cases passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
