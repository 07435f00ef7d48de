# A headless LibreOffice of its own: a temporary user profile with the extension
# installed in it by the extension manager, one soffice process reached over a pipe, and the extension's
# Python package imported from where LibreOffice installed it. scripts/calc-run and
# the tests use it; LibreOffice starts once per session.
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid

import uno
import unohelper
from com.sun.star.task import XInteractionHandler
from com.sun.star.ucb import XCommandEnvironment
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException

EXTENSION_ID = "org.ztk.calc"


class _Approving(unohelper.Base, XCommandEnvironment, XInteractionHandler):
    def getInteractionHandler(self):
        return self

    def getProgressHandler(self):
        return None

    def handle(self, request):
        for choice in request.getContinuations():
            if choice.queryInterface(uno.getTypeByName("com.sun.star.task.XInteractionApprove")):
                choice.select()
                return
PROGRAM = "/usr/lib/libreoffice/program"


def prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p


class Session:
    def __init__(self, oxt, headless=True):
        self.desktop = None
        self.profile = tempfile.mkdtemp(prefix="ztk-calc-profile-")
        env_profile = "-env:UserInstallation=" + uno.systemPathToFileUrl(self.profile)
        pipe = "ztk-" + uuid.uuid4().hex
        shown = ["--headless", "--invisible"] if headless else []
        self.process = subprocess.Popen(
            [os.path.join(PROGRAM, "soffice"), env_profile] + shown + ["--norestore",
             "--nologo", "--nodefault", "--accept=pipe,name=%s;urp;" % pipe],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            self._connect(pipe, oxt)
        except BaseException:
            self.close()
            raise

    def _connect(self, pipe, oxt):
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        for _ in range(600):
            try:
                self.ctx = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
                break
            except NoConnectException:
                if self.process.poll() not in (None, 0):
                    raise RuntimeError("soffice stopped at start (code %d)" % self.process.returncode)
                time.sleep(0.1)
        else:
            raise RuntimeError("soffice did not answer")
        smgr = self.ctx.ServiceManager
        self.desktop = smgr.createInstanceWithContext("com.sun.star.frame.Desktop", self.ctx)
        self.install(oxt)
        provider = self.ctx.getValueByName("/singletons/com.sun.star.deployment.PackageInformationProvider")
        location = uno.fileUrlToSystemPath(provider.getPackageLocation(EXTENSION_ID))
        self.extension = location
        sys.path.insert(0, os.path.join(location, "python", "pythonpath"))

    def install(self, oxt):
        """Adds the extension to the profile's user extensions, as `unopkg add` does
        (which refuses to run as root, as CI does); its questions are approved."""
        manager = self.ctx.getValueByName("/singletons/com.sun.star.deployment.ExtensionManager")
        manager.addExtension(uno.systemPathToFileUrl(oxt), (), "user", None, _Approving())

    def open(self, path, hidden=True):
        url = uno.systemPathToFileUrl(os.path.abspath(path))
        return self.desktop.loadComponentFromURL(url, "_blank", 0, (prop("Hidden", hidden),))

    def save(self, doc, path):
        url = uno.systemPathToFileUrl(os.path.abspath(path))
        doc.storeToURL(url, (prop("FilterName", "calc8"),))

    def close(self):
        """Ends this LibreOffice: asked to quit, and killed with its process group (the
        launcher and soffice.bin) when it refuses or does not end."""
        ended = False
        try:
            if self.desktop is not None:
                ended = self.desktop.terminate()
        except Exception:  # the bridge goes down with the process
            ended = True
        try:
            self.process.wait(timeout=30 if ended else 2)
        except subprocess.TimeoutExpired:
            pass
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
