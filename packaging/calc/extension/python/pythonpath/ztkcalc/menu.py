# The ZTK menu: the entries of InitTextMenu in their order and groups, each command
# entry mapped to the ztk command it runs. An entry whose command this engine does not
# run stays in the menu, greyed.
from . import texts

# Entry numbers (1-based, as InitTextMenu serves them) of the group headings, and of the
# entries that describe the command before them (shown as its help text, not as items).
GROUP_HEADINGS = (12, 21, 31, 38, 49)
DESCRIPTIONS = {7: 6, 8: 6, 10: 9, 11: 9, 51: 50, 53: 52, 55: 54, 57: 56, 59: 58}
# The last group ends before this entry; the entries from here stand on the menu itself.
AFTER_GROUPS = 58

# "Quel test dois-je utiliser ?": the test-choice wizard (wizard.py), which ends on a
# procedure of this menu.
WIZARD = 1

# Entry -> (ztk command, options that the entry implies, dialog set). Entries missing
# here have no command: the ROC sample size (43), which reads no range, help and
# language (60-62), and the group label "ROC" (40). They are shown greyed.
COMMANDS = {
    2: ("repeat", [], "TestMul"),
    3: ("normality", [], "TNormalFormText"),
    4: ("describe", [], "StatDescForm"),
    5: ("rosner", [], "ValAber"),
    6: ("samplesize", [], "CalNbSujIntroForm"),
    9: ("count", [], "DenombreForm"),
    13: ("fisher", [], "Fisher"),
    14: ("distributions", [], "CompDist"),
    15: ("table2x2", [], "Fisher"),
    16: ("distributions", [], "QualiTheoForm"),
    17: ("distributions", [], "CompDist"),
    18: ("chi2", [], "Chi2ContingForm"),
    19: ("chart", ["ternary"], "GraphiqueTernaire"),
    20: ("chart", ["3d"], "Graph3D"),
    22: ("mean", [], "TestMoyenneTheorique"),
    23: ("ttest", [], "TestT"),
    24: ("paired", [], "TestTPaire"),
    25: ("anova", [], "Anova"),
    26: ("anova", ["--repeated"], "AnovaDep"),
    27: ("anova2", [], "Anova2RepetForm"),
    28: ("ancova", [], "AncoFormatForm"),
    29: ("regression", [], "ChoixRegCorForm"),
    30: ("mregression", [], "ChoixVarRegMulForm"),
    32: ("mannwhitney", [], "MannWhitney"),
    33: ("wilcoxon", [], "Wilcoxon"),
    34: ("kruskal", [], "KruskalWallis"),
    35: ("friedman", [], "Friedman"),
    36: ("spearman", [], "Spearman"),
    37: ("agreement", [], "ConcordQuanti"),
    39: ("diagnostic", [], "ChoixSeSpForm"),
    41: ("roc", [], "ROCForm"),
    42: ("roc", [], "ROCCompForm"),
    44: ("survival", [], "SurvieForm"),
    45: ("logrank", [], "LogRankForm"),
    46: ("logrank", [], "CompSurvieForm"),
    47: ("blandaltman", [], "BlandAltman"),
    48: ("blandaltman", [], "BlandAltman"),
    50: ("pca", [], "ChoixVarACPForm"),
    52: ("ca", [], "AFCForm"),
    54: ("cluster", [], "CAHForm"),
    56: ("lda", [], "AFDForm"),
    58: ("logistic", [], "ChoixVarRegLogForm"),
}


class Item:
    def __init__(self, entry, label, help_text, command, options, form, enabled):
        self.entry, self.label, self.help_text = entry, label, help_text
        self.command, self.options, self.form, self.enabled = command, options, form, enabled


class Group:
    def __init__(self, entry, label):
        self.entry, self.label, self.items = entry, label, []


def build(available):
    """The menu as a list of Items and Groups (each Group holding its Items), from the
    entries of InitTextMenu; `available` is the set of commands the engine runs."""
    entries = texts.text_set("InitTextMenu")
    top, group = [], None
    for number, label in enumerate(entries, start=1):
        if number in DESCRIPTIONS:
            continue
        if number in GROUP_HEADINGS:
            group = Group(number, label)
            top.append(group)
            continue
        if number == AFTER_GROUPS:
            group = None
        help_text = " ".join(entries[k - 1] for k, owner in sorted(DESCRIPTIONS.items()) if owner == number)
        command, options, form = COMMANDS.get(number, (None, [], None))
        enabled = command in available or number == WIZARD
        item = Item(number, label, help_text, command, options, form, enabled)
        (group.items if group else top).append(item)
    return top


def labels(menu):
    """Every label of the menu in order, headings included."""
    out = []
    for node in menu:
        out.append(node.label)
        out.extend(item.label for item in getattr(node, "items", []))
    return out


def item_for_command(menu, command):
    for node in menu:
        for item in getattr(node, "items", [node]):
            if item.command == command:
                return item
    return None
