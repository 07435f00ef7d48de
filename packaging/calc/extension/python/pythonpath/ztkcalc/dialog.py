# The dialog of one procedure: its caption from the procedure's dialog set, one control
# per option of the ztk command (its French description from `ztk COMMAND --help`): a
# list of the selection's column headers for an option that names columns, a check box
# for a switch, a field for a value. It returns the ztk options, or None when cancelled.
import re

from . import engine, texts

# Options whose value names columns of the data; the others take a number or a word.
COLUMN_OPTIONS = {"--columns", "--column", "--groups", "--factor1", "--factor2", "--value", "--time", "--status",
                  "--group", "--score", "--score2", "--response", "--categorical", "--supplementary", "--weights",
                  "--labels", "--subjects", "--test", "--sup-columns", "--x", "--y"}
SKIPPED = {"--svg", "--format", "--encoding", "--help", "--alpha", "--fence"}


class Option:
    def __init__(self, name, meta, label, required):
        self.name, self.meta, self.label, self.required = name, meta, label, required
        self.many = "," in meta
        self.choices = meta.split("|") if "|" in meta else []
        self.columns = name in COLUMN_OPTIONS


def options_of(command):
    """The command's own options, from the lines under "options :" of its --help."""
    out, own = [], False
    for line in engine.command_help(command).splitlines():
        if line.startswith("options :"):
            own = True
            continue
        if line.startswith("options de toutes"):
            break
        m = re.match(r"^  (--[a-z0-9-]+)(?: (\S+))?\s{2,}(.*)$", line) if own else None
        if m and m.group(1) not in SKIPPED:
            label = m.group(3)
            required = label.endswith("(obligatoire)")
            out.append(Option(m.group(1), m.group(2) or "", label.replace(" (obligatoire)", ""), required))
    return out


def caption_and_prompt(form, label):
    """The dialog's caption and the line above its controls: a dialog set begins with
    its caption; a procedure's set begins with the prompt of its first range."""
    try:
        first = texts.text_set(form)[0] if form else ""
    except (AttributeError, OSError):
        first = ""
    if first.startswith(("Sélectionnez", "Veuillez")):
        return label, first
    return first or label, label


def _add(model, kind, name, x, y, w, h, **props):
    control = model.createInstance("com.sun.star.awt.UnoControl%sModel" % kind)
    control.PositionX, control.PositionY, control.Width, control.Height = x, y, w, h
    for k, v in props.items():
        setattr(control, k, v)
    model.insertByName(name, control)
    return control


def ask(ctx, item, headers, fixed_options):
    """Shows the dialog of a menu item; the ztk options chosen, or None."""
    smgr = ctx.ServiceManager
    options = options_of(item.command)
    model = smgr.createInstanceWithContext("com.sun.star.awt.UnoControlDialogModel", ctx)
    rows = sum(3 if o.many else 1 for o in options)
    model.Width, model.Height = 300, 40 + 16 * rows
    model.Title, prompt = caption_and_prompt(item.form, item.label)
    y = 6
    _add(model, "FixedText", "head", 6, y, 288, 20, Label=prompt, MultiLine=True)
    y += 24
    single = 0  # the single-column options take the selection's columns in turn
    for k, o in enumerate(options):
        tall = 3 if o.many else 1
        _add(model, "FixedText", "l%d" % k, 6, y + 2, 150, 10, Label=o.label, MultiLine=True)
        if not o.meta:
            _add(model, "CheckBox", "c%d" % k, 160, y, 134, 12, Label=o.name)
        elif o.columns or o.choices:
            entries = tuple(o.choices or headers)
            if o.choices or not entries:
                picked = ()
            elif o.many:
                picked = tuple(range(len(entries)))
            else:
                picked = (single % len(entries),) if o.required else ()
                single += 1
            _add(model, "ListBox", "c%d" % k, 160, y, 134, 16 * tall - 4, StringItemList=entries,
                 Dropdown=not o.many, MultiSelection=o.many, SelectedItems=picked)
        else:
            _add(model, "Edit", "c%d" % k, 160, y, 134, 12)
        y += 16 * tall
    _add(model, "Button", "ok", 180, y + 2, 54, 14, Label="OK", PushButtonType=1, DefaultButton=True)
    _add(model, "Button", "cancel", 240, y + 2, 54, 14, Label="Annuler", PushButtonType=2)
    model.Height = y + 22
    dialog = smgr.createInstanceWithContext("com.sun.star.awt.UnoControlDialog", ctx)
    dialog.setModel(model)
    toolkit = smgr.createInstanceWithContext("com.sun.star.awt.Toolkit", ctx)
    dialog.createPeer(toolkit, None)
    if dialog.execute() != 1:
        dialog.dispose()
        return None
    chosen = list(fixed_options)
    for k, o in enumerate(options):
        control = dialog.getControl("c%d" % k)
        if not o.meta:
            if control.State:
                chosen.append(o.name)
        elif o.columns or o.choices:
            picked = control.getSelectedItems()
            if picked:
                chosen += [o.name, ",".join(picked)]
        elif control.Text.strip():
            chosen += [o.name, control.Text.strip()]
    dialog.dispose()
    return chosen
