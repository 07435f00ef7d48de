# The test-choice wizard of "Quel test dois-je utiliser ?": its pages are the Aide sets,
# a question page leading, option by option, to the pages of the tree below; a verdict
# page names one or two procedures, which "Lancer le test" runs from the menu.
import unohelper
from com.sun.star.awt import XActionListener

from . import texts

# Page -> the pages its options lead to, in the order of the options.
TREE = {
    "Aide1": ["AideA1", "AideB1", "AideC1"],
    "AideA1": ["AideA21", "AideA22"],
    "AideA21": ["AideA31", "AideA32"],
    "AideB1": ["AideB21", "AideB22", "AideB23", "AideB24"],
    "AideB21": ["AideB31", "AideB32", "AideB33", "AideB34", "AideB35"],
    "AideB32": ["AideB321", "AideB322"],
    "AideB33": ["AideB331", "AideB332"],
    "AideB34": ["AideB341", "AideB342"],
    "AideB341": ["AideB3411", "AideB3412"],
    "AideB35": ["AideB351", "AideB352"],
}
# Verdict page -> the menu entries (InitTextMenu numbers) of the procedures it names;
# None where the procedure has no command (it is shown, greyed). AideC1's "Dénombrer"
# is the counting entry.
VERDICTS = {
    "AideA22": [18], "AideA31": [17], "AideA32": [37], "AideB22": [29, 36], "AideB23": [29, 30],
    "AideB24": [28], "AideB31": [22], "AideB321": [23, 32], "AideB322": [28], "AideB331": [24, 33],
    "AideB332": [37], "AideB342": [27], "AideB3411": [25, 34], "AideB3412": [28], "AideB351": [26, 35],
    "AideB352": [27], "AideC1": [9],
}
BUTTONS = ("<< Précédent", "Annuler", "Suivant >>", "Lancer le test", "Dénombrer",
           "Tester la normalité d'une distribution", "Choisissez une des options")
NORMALITY_ENTRY = 3


class Page:
    def __init__(self, name, title, question, options, buttons, message):
        self.name, self.title, self.question = name, title, question
        self.options, self.buttons, self.message = options, buttons, message
        self.verdict = name in VERDICTS


def page(name):
    """The page of a set: its title, question, options (an option's second line joined
    to it) and buttons, by the layout every wizard set follows."""
    entries = texts.text_set(name)
    title = entries[0]
    # Some question pages ask nothing: their second entry is already the first option.
    asks = entries[1].rstrip().endswith(("?", ":"))
    question = entries[1] if asks else ""
    rest = entries[2:] if asks else entries[1:]
    body = [e for e in rest if e not in BUTTONS]
    buttons = [e for e in rest if e in BUTTONS and e != "Choisissez une des options"]
    message = "Choisissez une des options" if "Choisissez une des options" in entries else ""
    if name in TREE:
        count = len(TREE[name])
        options = body[:count - 1] + [" ".join(e.strip() for e in body[count - 1:])]
    elif name in VERDICTS and len(VERDICTS[name]) == len(body):
        options = body
    else:
        # A page of advice (AideC1): its lines are the text, not options.
        question = " ".join([question] + body).strip()
        options = []
    return Page(name, title, question, options, buttons, message)


PREVIOUS, CANCEL, NEXT, NORMALITY = 3, 0, 1, 4


class _Ends(unohelper.Base, XActionListener):
    """Ends the dialog with a code of its own (the buttons beyond OK and Cancel)."""
    def __init__(self, dialog, code):
        self.dialog, self.code = dialog, code

    def actionPerformed(self, event):
        self.dialog.endDialog(self.code)

    def disposing(self, event):
        pass


def _show(ctx, p, enabled):
    """One page as a dialog: (the button's code, the option chosen or -1)."""
    from .dialog import _add
    smgr = ctx.ServiceManager
    model = smgr.createInstanceWithContext("com.sun.star.awt.UnoControlDialogModel", ctx)
    model.Title, model.Width = p.title, 320
    y = 6
    if p.question:
        _add(model, "FixedText", "q", 6, y, 308, 24, Label=p.question, MultiLine=True)
        y += 28
    for k, option in enumerate(p.options):
        _add(model, "RadioButton", "o%d" % k, 10, y, 304, 22, Label=option, MultiLine=True,
             Enabled=enabled[k] if k < len(enabled) else True)
        y += 24
    x, codes = 6, []
    for k, label in enumerate(p.buttons):
        code = {"<< Précédent": PREVIOUS, "Annuler": CANCEL,
                "Tester la normalité d'une distribution": NORMALITY}.get(label, NEXT)
        _add(model, "Button", "b%d" % k, x, y + 4, 74 if code != NORMALITY else 120, 14, Label=label,
             PushButtonType=2 if code == CANCEL else 0, Enabled=code != NORMALITY)
        codes.append(code)
        x += 78 if code != NORMALITY else 124
    model.Height = y + 24
    dialog = smgr.createInstanceWithContext("com.sun.star.awt.UnoControlDialog", ctx)
    dialog.setModel(model)
    dialog.createPeer(smgr.createInstanceWithContext("com.sun.star.awt.Toolkit", ctx), None)
    for k, code in enumerate(codes):
        if code != CANCEL:
            dialog.getControl("b%d" % k).addActionListener(_Ends(dialog, 10 + code))
    result = dialog.execute()
    chosen = next((k for k in range(len(p.options)) if dialog.getControl("o%d" % k).State), -1)
    dialog.dispose()
    return (result - 10 if result >= 10 else CANCEL), chosen


def run(ctx, enabled_entry, launch, message):
    """Walks the wizard from Aide1; launch(entry) runs the procedure chosen at the end,
    message(text) shows "Choisissez une des options"."""
    trail = ["Aide1"]
    while trail:
        p = page(trail[-1])
        entries = VERDICTS.get(p.name, [])
        enabled = [e is not None and enabled_entry(e) for e in entries] if p.options else []
        code, chosen = _show(ctx, p, enabled)
        if code == CANCEL:
            return
        if code == PREVIOUS:
            trail.pop()
            continue
        if not p.options:  # AideC1: "Dénombrer"
            if entries and entries[0] is not None and enabled_entry(entries[0]):
                launch(entries[0])
            return
        if chosen < 0:
            message(p.message or "Choisissez une des options")
            continue
        if p.name in TREE:
            trail.append(TREE[p.name][chosen])
        elif entries[chosen] is not None:
            launch(entries[chosen])
            return
