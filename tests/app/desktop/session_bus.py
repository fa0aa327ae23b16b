# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private D-Bus session bus for the desktop services a test needs."""

import os
import select
import shutil
import subprocess

from desktop import checks
from desktop.checks import Failure
from desktop.processes import stop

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
        if not select.select([pipe], [], [], checks.STARTUP_SECONDS)[0]:
            raise Failure("dbus-daemon did not report its address")
        address = pipe.readline().decode().strip()
        if not address:
            raise Failure(f"dbus-daemon ended before it opened a bus (see {self.log.name})")
        return address

    def close(self):
        stop(self.process)
        self.process.stdout.close()
        self.log.close()
