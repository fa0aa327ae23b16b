# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the tests that drive the real sorvane program share: a private X display (Xvfb), the
program's window on it with real mouse and keyboard input (xdotool), the real X clipboard
(xclip), a private D-Bus session for the desktop services a test needs, and the frame that
checks the tools, keeps the logs and reports.
"""

import ctypes
import functools
import json
import os
import pkgutil
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# A scroll bar's arrow buttons are at most as wide as the bar is high, so a point this far in
# from its right end is on the right arrow in any style.
ARROW_INSET_PX = 5

STARTUP_SECONDS = 30  # generous: a sanitizer build starts slowly
REACTION_SECONDS = 10  # upper bound on the program reacting to one input
POLL_SECONDS = 0.05

# The Debian package of each outside program a test runs.
PACKAGES = {
    "Xvfb": "xvfb",
    "xdotool": "xdotool",
    "xclip": "xclip",
    "valgrind": "valgrind",
    "xprop": "x11-utils",
    "import": "imagemagick",
    "convert": "imagemagick",
    "dbus-daemon": "dbus-daemon",
    "xfsettingsd": "xfce4-settings",
    "weston": "weston",
    "wl-paste": "wl-clipboard",
}


# Python modules that Debian packages for its own Python only; another installation (pyenv, a
# virtual environment) does not see them, so a test that needs one goes on in Debian's Python.
DEBIAN_PYTHON = "/usr/bin/python3"


class Failure(Exception):
    pass


def require_debian_module(test_name, module, package):
    """Goes on in a Python that has the module, or ends the test naming its Debian package."""
    if any(found.name == module for found in pkgutil.iter_modules()):
        return
    if (os.access(DEBIAN_PYTHON, os.X_OK)
            and os.path.realpath(sys.executable) != os.path.realpath(DEBIAN_PYTHON)):
        keep_sources_clean = ["-B"] if sys.dont_write_bytecode else []
        os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON, *keep_sources_clean, *sys.argv])
    sys.exit(f"{test_name}: missing {module} (Debian package {package}) in {sys.executable}; "
             f"scripts/install-deps installs it")


def expect_equal(what, expected, seen):
    if seen != expected:
        raise Failure(f"{what}: expected {expected!r}, saw {seen!r}")


class Geometry:
    """The window's geometry from its control table, as the build writes it (control_geometry):
    boxes (left, top, width, height) in twips from the top-left of the client area, below the
    menu bar; the client area's size; and the controls in the order Tab visits them."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as source:
            data = json.load(source)
        self.twips_per_pixel = data["twips_per_pixel"]
        self.client = tuple(data["client"])
        self.boxes = {name: tuple(box) for name, box in data["boxes"].items()}
        self.tab_order = data["tab_order"]

    def tabs(self, start, target):
        """How many presses of Tab move the focus from start to target."""
        return self.tab_order.index(target) - self.tab_order.index(start)


@functools.cache
def geometry():
    path = os.environ.get("SORVANE_GEOMETRY")
    if not path:
        raise Failure("SORVANE_GEOMETRY names no file: run the test through ctest, or point it at "
                      "tests/app/control_geometry.json in the build folder")
    return Geometry(path)


def px(twips):
    return round(twips / geometry().twips_per_pixel)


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


@functools.cache
def _xlib():
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XGetSelectionOwner.restype = ctypes.c_ulong
    xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XPending.argtypes = [ctypes.c_void_p]
    xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return xlib


class NewWindows:
    """Notes every top-level window created or mapped on the server while it is open, such as
    a program's window that shows for a moment only."""

    SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
    CREATE_NOTIFY = 16
    MAP_NOTIFY = 19
    EVENT_SIZE = 24 * 8  # an XEvent is a union of 24 longs

    def __init__(self, server):
        self.xlib, self.display = server.open_display()
        root = self.xlib.XDefaultRootWindow(self.display)
        self.xlib.XSelectInput(self.display, root, self.SUBSTRUCTURE_NOTIFY_MASK)
        # The server knows of the watch before anything it should see can happen.
        self.xlib.XSync(self.display, 0)

    def seen(self):
        """How many windows were created or mapped so far. Every request of a program that has
        ended reached the server before it ended, so its windows are counted by the time the
        round trip here returns."""
        self.xlib.XSync(self.display, 0)
        event = ctypes.create_string_buffer(self.EVENT_SIZE)
        count = 0
        while self.xlib.XPending(self.display):
            self.xlib.XNextEvent(self.display, event)
            kind = ctypes.c_int.from_buffer(event).value
            count += kind in (self.CREATE_NOTIFY, self.MAP_NOTIFY)
        return count

    def close(self):
        self.xlib.XCloseDisplay(self.display)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


def read_until(read, expected):
    """Calls read until it gives expected or the reaction time is up; returns the last answer."""
    last = [None]

    def probe():
        last[0] = read()
        return last[0] if last[0] == expected else None

    poll(REACTION_SECONDS, probe)
    return last[0]


class XServer:
    """A private Xvfb on a display number the server picks itself, so that parallel runs never
    collide; its first screen is screen, and more_screens adds a screen of each size after it."""

    def __init__(self, log_dir, screen="1024x768x24", name="xvfb", more_screens=()):
        read_end, write_end = os.pipe()
        self.log = open(os.path.join(log_dir, f"{name}.log"), "wb")
        screens = [word for number, size in enumerate((screen, *more_screens))
                   for word in ("-screen", str(number), size)]
        self.process = subprocess.Popen(
            # -noreset: without it the server starts over whenever its last client leaves,
            # and a program connecting just then is turned away.
            ["Xvfb", "-displayfd", str(write_end), *screens,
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

    def open_display(self):
        """A connection of the test's own to the server, through Xlib, for what no
        command-line tool tells; returns the library and the display."""
        xlib = _xlib()
        display = xlib.XOpenDisplay(self.display.encode())
        if not display:
            raise Failure(f"cannot open the X display {self.display}")
        return xlib, display

    def selection_owner(self, selection):
        """The window owning an X selection, 0 when none does. Asked of the server directly:
        no command-line tool tells the owner of a selection that carries no data."""
        xlib, display = self.open_display()
        try:
            atom = xlib.XInternAtom(display, selection.encode(), 0)
            return xlib.XGetSelectionOwner(display, atom)
        finally:
            xlib.XCloseDisplay(display)

    def close(self):
        stop(self.process)
        self.log.close()


# Where Debian puts the files that tell a session bus how to start each service on demand.
SYSTEM_SERVICES = "/usr/share/dbus-1/services"

# The service that starts the accessibility bus, which a test that reads the window as a screen
# reader does activates.
ACCESSIBILITY_BUS = "org.a11y.Bus"

# The standard session configuration, less its standard service folders and the includes that
# could add any: every policy allows everything, as on a desktop.
SESSION_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <servicedir>{services}</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class SessionBus:
    """A private D-Bus session bus on the X display, and private folders for what the desktop
    services started on it keep, so that no test reads or changes the user's own desktop
    settings.

    The bus starts on demand only the services the test names in `activates`, from their
    Debian service files: a portal, a keyring or any other service installed on the machine
    stays out of the test's world, so that it cannot answer in place of a stand-in."""

    def __init__(self, server, log_dir, name="session", activates=()):
        self.home = os.path.join(log_dir, name)
        folders = {name: os.path.join(self.home, name.lower())
                   for name in ("XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                "XDG_DATA_HOME")}
        for folder in folders.values():
            os.makedirs(folder, 0o700)
        config = self._write_config(activates)
        self.log = open(os.path.join(log_dir, f"{name}-dbus.log"), "wb")
        self.process = subprocess.Popen(
            # The socket goes with the test's other files, not into the shared temporary folder.
            ["dbus-daemon", f"--config-file={config}", "--nofork", "--print-address=1",
             f"--address=unix:path={os.path.join(self.home, 'bus')}"],
            # The services the bus starts on demand inherit its environment.
            env=dict(server.env, **folders), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=self.log)
        try:
            self.address = self._read_address()
        except Exception:
            self.close()
            raise
        # For the services: they keep their files in the private folders.
        self.env = dict(folders, DBUS_SESSION_BUS_ADDRESS=self.address)

    def _write_config(self, activates):
        """A session bus configuration whose one service folder is the test's own, holding
        copies of the service files of what the test activates."""
        services = os.path.join(self.home, "services")
        os.makedirs(services)
        for service in activates:
            source = os.path.join(SYSTEM_SERVICES, f"{service}.service")
            if not os.path.exists(source):
                raise Failure(f"no D-Bus service file {source} to activate {service}")
            shutil.copy(source, services)
        config = os.path.join(self.home, "session.conf")
        with open(config, "w", encoding="utf-8") as out:
            out.write(SESSION_CONFIG.format(services=services))
        return config

    def _read_address(self):
        pipe = self.process.stdout
        if not select.select([pipe], [], [], STARTUP_SECONDS)[0]:
            raise Failure("dbus-daemon did not report its address")
        address = pipe.readline().decode().strip()
        if not address:
            raise Failure(f"dbus-daemon ended before it opened a bus (see {self.log.name})")
        return address

    def close(self):
        stop(self.process)
        self.process.stdout.close()
        self.log.close()


class Clipboard:
    """The X clipboard as another program sees it."""

    SENTINEL = "sorvane-e2e: nothing copied yet"

    def __init__(self, server):
        self.server = server
        self.holder = None

    def clear(self):
        """Puts a text no copy button produces on the clipboard, so that a stale code from an
        earlier copy can never pass for a fresh one."""
        self.offer(self.SENTINEL)

    def offer(self, text):
        """Puts a text on the clipboard as another program copies it: xclip keeps serving it
        until some program takes the clipboard over."""
        self.release()
        self.holder = subprocess.Popen(
            ["xclip", "-selection", "clipboard", "-in", "-quiet"], env=self.server.env,
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.holder.stdin.write(text.encode())
        self.holder.stdin.close()
        if poll(REACTION_SECONDS, lambda: self.read() == text or None) is None:
            raise Failure("xclip could not put a text on the clipboard")

    def read(self):
        result = self.server.run("xclip", "-selection", "clipboard", "-out", check=False)
        return result.stdout if result.returncode == 0 else None

    def wait_for(self, expected):
        """The clipboard's text once the program has put something there, or the last text seen
        when it never becomes what was expected."""
        return read_until(self.read, expected)

    def release(self):
        if self.holder is not None:
            stop(self.holder)
            self.holder = None


def program_environment(server, runtime_dir):
    """The environment sorvane runs in on the server: Qt on X, a UTF-8 locale, a runtime folder
    of its own, and none of the user's desktop settings that change sizes, style or input."""
    env = dict(server.env, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8", XDG_RUNTIME_DIR=runtime_dir)
    for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                 "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_IM_MODULE"):
        env.pop(name, None)
    return env


def find_window(server, process):
    """The id of the program's window once it shows; a Failure when the program ends first or
    no window shows in time."""
    def probe():
        if process.poll() is not None:
            raise Failure(f"sorvane ended at start with status {process.returncode}")
        found = server.run("xdotool", "search", "--onlyvisible", "--name", "^Sorvane$",
                           check=False).stdout.split()
        return found[0] if found else None

    window = poll(STARTUP_SECONDS, probe)
    if window is None:
        raise Failure(f"no visible window named 'Sorvane' within {STARTUP_SECONDS} s")
    return window


class Program:
    """One run of sorvane with its window found and holding the keyboard focus.

    env adds to or overrides the program's environment; scale is the number of device pixels
    to one pixel of the window's layout that the environment asks for; launcher is a command
    the program runs under, such as a memory checker; arguments are the program's own."""

    def __init__(self, binary, server, log_dir, run_name, env=None, scale=1, launcher=(),
                 arguments=()):
        self.server = server
        self.log_dir = log_dir
        self.run_name = run_name
        self.scale = scale
        self.log_path = os.path.join(log_dir, f"{run_name}.log")
        runtime_dir = os.path.join(log_dir, f"{run_name}-runtime")
        os.mkdir(runtime_dir, 0o700)
        program_env = program_environment(server, runtime_dir)
        program_env.update(env or {})
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen([*launcher, binary, *arguments], env=program_env,
                                            stdin=subprocess.DEVNULL, stdout=log,
                                            stderr=subprocess.STDOUT)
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
        return find_window(self.server, self.process)

    def geometry(self):
        """The window's left, top, width and height in device pixels."""
        shell = self.server.run("xdotool", "getwindowgeometry", "--shell", self.window).stdout
        geometry = dict(line.split("=", 1) for line in shell.split())
        return tuple(int(geometry[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def _client_origin(self):
        x, y, width, height = self.geometry()
        client_width, client_height = (px(t) * self.scale for t in geometry().client)
        expect_equal("window width", client_width, width)
        # The menu bar takes whatever the window has above the client area.
        if height <= client_height:
            raise Failure(f"window height: expected a menu bar above the {client_height} px "
                          f"client area, saw a window {height} px high")
        return x, y + height - client_height

    def point(self, control, where="centre"):
        left, top, width, height = geometry().boxes[control]
        x0, y0 = self.client_origin
        y = y0 + px(top + height / 2) * self.scale
        if where == "right arrow":
            return x0 + (px(left + width) - ARROW_INSET_PX) * self.scale, y
        return x0 + px(left + width / 2) * self.scale, y

    def click(self, control, where="centre"):
        x, y = self.point(control, where)
        # One xdotool call: the server takes the move before the press, so the press lands
        # on the control without waiting for the pointer.
        self.server.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def keys(self, *names):
        self.server.run("xdotool", "key", "--delay", "20", *names)

    def tab(self, start, target):
        """Moves the focus from start to target with Tab, as many times as the tab order says."""
        self.keys(*["Tab"] * geometry().tabs(start, target))

    def choose_from_menu(self, access_key):
        """Opens the menu with Alt+M and chooses the item with its access key."""
        before = set(self._visible_windows())
        self.keys("alt+m")
        # The pop-up is a window of its own; choosing before it shows would race the program.
        if poll(REACTION_SECONDS, lambda: (set(self._visible_windows()) - before) or None) is None:
            raise Failure("Alt+M opened no menu")
        self.keys(access_key)
        # And the next input must not reach the pop-up while it is still open.
        if poll(REACTION_SECONDS, lambda: set(self._visible_windows()) <= before or None) is None:
            raise Failure(f"the menu stayed open after {access_key!r}")

    def _visible_windows(self):
        return self.server.run("xdotool", "search", "--onlyvisible", "--pid",
                               str(self.process.pid), check=False).stdout.split()

    def copy_with(self, button, expected, when="", clear_first=True):
        """Clicks a copy button and checks the text that lands on the clipboard. Right after a
        paste, clear_first=False leaves the pasted offer in place: it is no code, so it cannot
        pass for the copy, and clearing it could race the program's reading of the paste."""
        if clear_first:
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


def run_cases(program_for, run_name, cases):
    """Runs the cases in order on one program that program_for(run_name) starts; returns the
    failures as printable lines."""
    try:
        program = program_for(run_name)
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


class Orphans:
    """Desktop services started for a test daemonise or are started by a bus on demand; the
    test process takes in whatever of them is orphaned, so that it can end each one by its
    process id when it is done."""

    PR_SET_CHILD_SUBREAPER = 36

    def __init__(self):
        libc = ctypes.CDLL(None, use_errno=True)
        if libc.prctl(self.PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
            raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER)")

    @staticmethod
    def _children():
        me = os.getpid()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    # The command name in parentheses may hold spaces; the fields after it
                    # are state, then the parent's id.
                    fields = stat.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if int(fields[1]) == me:
                found.append(int(entry))
        return found

    def end_all(self):
        """Ends and reaps every process still left under the test."""
        for how in (signal.SIGTERM, signal.SIGKILL):
            children = self._children()
            for pid in children:
                try:
                    os.kill(pid, how)
                except ProcessLookupError:
                    pass
            deadline = time.monotonic() + 5
            while children and time.monotonic() < deadline:
                children = [pid for pid in children if not self._reaped(pid)]
                if children:
                    time.sleep(POLL_SECONDS)
            if not children:
                return

    @staticmethod
    def _reaped(pid):
        try:
            return os.waitpid(pid, os.WNOHANG)[0] == pid
        except ChildProcessError:
            return True


def main(test_name, tools, run, screen="1024x768x24"):
    """The frame of a desktop test: checks the command line and the tools, starts the X server,
    calls run(binary, server, log_dir) for the list of failures, ends every process the test
    started and reports. Returns the exit status."""
    if len(sys.argv) != 2:
        sys.exit(f"usage: {test_name}.py PATH/TO/sorvane")
    binary = os.path.abspath(sys.argv[1])
    missing = [f"{tool} (Debian package {PACKAGES[tool]})" for tool in tools
               if shutil.which(tool) is None]
    if missing:
        sys.exit(f"{test_name}: missing {', '.join(missing)}; scripts/install-deps installs them")
    if not os.access(binary, os.X_OK):
        sys.exit(f"{test_name}: {binary} is not an executable")

    log_dir = tempfile.mkdtemp(prefix=f"sorvane-{test_name.removesuffix('_test')}-")
    failures = []
    server = None
    # A terminating ctest sends SIGTERM; turning it into an exception runs the clean-up below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(f"{test_name}: terminated"))
    orphans = Orphans()
    try:
        server = XServer(log_dir, screen)
        failures += run(binary, server, log_dir)
    except (Failure, subprocess.SubprocessError) as error:
        failures.append(f"{'X server' if server is None else 'desktop'}: {error}")
    finally:
        if server is not None:
            server.close()
        orphans.end_all()

    if failures:
        print("FAILED", *failures, f"logs and screenshots: {log_dir}", sep="\n", flush=True)
        return 1
    shutil.rmtree(log_dir)
    print("all cases passed")
    return 0
