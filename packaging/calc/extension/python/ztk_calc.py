# The UNO side of the ZTK extension: a job that puts the ZTK menu on the menu bar of
# every Calc window, built at run time from ZTKFra's InitTextMenu, and the handler of
# the menu's commands (vnd.ztk.calc:ENTRY), which opens the procedure's dialog and adds
# its result sheet, or shows ztk's French message.
import traceback

import uno
import unohelper
from com.sun.star.beans import PropertyValue
from com.sun.star.frame import XDispatch, XDispatchProvider
from com.sun.star.lang import XInitialization, XServiceInfo
from com.sun.star.task import XJob

from ztkcalc import dialog, engine, menu, procedure, wizard

PROTOCOL = "vnd.ztk.calc:"
HANDLER = "org.ztk.calc.Dispatcher"
JOB = "org.ztk.calc.MenuJob"
MENUBAR = "private:resource/menubar/menubar"


def _prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p


def _entry(ctx, label, url, enabled=True, help_text="", container=None):
    props = [_prop("CommandURL", url), _prop("Label", label), _prop("Type", 0), _prop("Style", 0),
             _prop("HelpURL", help_text)]
    if container is not None:
        props.append(_prop("ItemDescriptorContainer", container))
    return tuple(props)


def _insert(container, props):
    # insertByIndex takes an Any: the descriptor must travel typed as a sequence.
    uno.invoke(container, "insertByIndex",
               (container.Count, uno.Any("[]com.sun.star.beans.PropertyValue", props)))


def menu_settings(ctx, settings):
    """The ZTK popup, as item descriptors of the menu bar's settings."""
    tree = menu.build(set(engine.commands()))

    def container_of(nodes):
        c = settings.createInstanceWithContext(ctx) if hasattr(settings, "createInstanceWithContext") \
            else settings.createInstance()
        for node in nodes:
            if isinstance(node, menu.Group):
                sub = container_of(node.items)
                _insert(c, _entry(ctx, node.label, PROTOCOL + "group%d" % node.entry, container=sub))
            else:
                # An entry without a command of this engine points at no handler: greyed.
                url = PROTOCOL + str(node.entry) if node.enabled else ".uno:ZtkNoCommand%d" % node.entry
                _insert(c, _entry(ctx, node.label, url, node.enabled, node.help_text))
        return c

    return _entry(ctx, "~ZTK", PROTOCOL + "menu", container=container_of(tree))


def install_menu(ctx, frame):
    layout = frame.LayoutManager
    bar = layout.getElement(MENUBAR)
    if bar is None:
        return
    settings = bar.getSettings(True)
    for k in range(settings.Count):
        if any(p.Name == "CommandURL" and p.Value == PROTOCOL + "menu" for p in settings.getByIndex(k)):
            return
    # Before the Help menu, the last of the bar.
    uno.invoke(settings, "insertByIndex", (max(settings.Count - 1, 0),
                                           uno.Any("[]com.sun.star.beans.PropertyValue", menu_settings(ctx, settings))))
    bar.setSettings(settings)


def message_box(ctx, frame, title, text):
    toolkit = ctx.ServiceManager.createInstanceWithContext("com.sun.star.awt.Toolkit", ctx)
    from com.sun.star.awt.MessageBoxType import ERRORBOX
    box = toolkit.createMessageBox(frame.ContainerWindow, ERRORBOX, 1, title, text)
    box.execute()


class MenuJob(unohelper.Base, XJob, XServiceInfo):
    def __init__(self, ctx):
        self.ctx = ctx

    def execute(self, args):
        try:
            env = {a.Name: a.Value for a in args}.get("Environment", ())
            env = {a.Name: a.Value for a in env}
            model = env.get("Model")
            frame = env.get("Frame") or (model.CurrentController.Frame if model else None)
            if frame and frame.Controller.Model.supportsService("com.sun.star.sheet.SpreadsheetDocument"):
                install_menu(self.ctx, frame)
        except Exception:
            traceback.print_exc()
        return None

    def getImplementationName(self):
        return JOB

    def supportsService(self, name):
        return name == "com.sun.star.task.Job"

    def getSupportedServiceNames(self):
        return ("com.sun.star.task.Job",)


class Dispatcher(unohelper.Base, XDispatchProvider, XDispatch, XInitialization, XServiceInfo):
    def __init__(self, ctx):
        self.ctx, self.frame = ctx, None

    def initialize(self, args):
        if args:
            self.frame = args[0]

    def queryDispatch(self, url, target, flags):
        return self if url.Protocol == PROTOCOL else None

    def queryDispatches(self, requests):
        return tuple(self.queryDispatch(r.FeatureURL, r.FrameName, r.SearchFlags) for r in requests)

    def dispatch(self, url, args):
        try:
            self.run(int(url.Path))
        except ValueError:
            pass
        except Exception:
            traceback.print_exc()

    def item(self, entry):
        return next((i for node in menu.build(set(engine.commands())) for i in getattr(node, "items", [node])
                     if i.entry == entry), None)

    def run(self, entry):
        if entry == menu.WIZARD:
            wizard.run(self.ctx, lambda e: bool(self.item(e) and self.item(e).enabled), self.run,
                       lambda text: message_box(self.ctx, self.frame, "ZTK", text))
            return
        doc = self.frame.Controller.Model
        item = self.item(entry)
        if item is None or not item.enabled:
            return
        selection = doc.CurrentSelection
        if not hasattr(selection, "getDataArray") or selection.Rows.Count < 2:
            selection = procedure.used_range(doc.CurrentController.ActiveSheet)
        headers = [str(v) for v in procedure.range_rows(selection)[0]] if procedure.range_rows(selection) else []
        chosen = dialog.ask(self.ctx, item, headers, item.options)
        if chosen is None:
            return
        try:
            name = procedure.run_procedure(self.ctx, doc, item.command, chosen, selection)
            doc.CurrentController.setActiveSheet(doc.Sheets.getByName(name))
        except engine.EngineError as e:
            message_box(self.ctx, self.frame, item.label, str(e))

    def addStatusListener(self, listener, url):
        pass

    def removeStatusListener(self, listener, url):
        pass

    def getImplementationName(self):
        return HANDLER

    def supportsService(self, name):
        return name == "com.sun.star.frame.ProtocolHandler"

    def getSupportedServiceNames(self):
        return ("com.sun.star.frame.ProtocolHandler",)


g_ImplementationHelper = unohelper.ImplementationHelper()
g_ImplementationHelper.addImplementation(MenuJob, JOB, ("com.sun.star.task.Job",))
g_ImplementationHelper.addImplementation(Dispatcher, HANDLER, ("com.sun.star.frame.ProtocolHandler",))
