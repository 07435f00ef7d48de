# The French texts of ZTKFra, read through its C exports: a set export gives the count
# of its entries, RetourChaine hands them out one by one in Windows-1252.
import ctypes
import os

_library = None


def library_dir():
    """The folder of the four libraries and the engine's lib folder inside the extension."""
    here = os.path.dirname(os.path.abspath(__file__))
    return os.environ.get("ZTK_CALC_LIBDIR") or os.path.normpath(os.path.join(here, "..", "..", "..", "lib"))


def _fra():
    global _library
    if _library is None:
        _library = ctypes.CDLL(os.path.join(library_dir(), "libZTKFra.so"))
        _library.RetourChaine.restype = ctypes.c_char_p
        _library.RetourChaine.argtypes = []
    return _library


def text_set(name):
    """The entries of the set `name`, in order, as Python strings."""
    fra = _fra()
    export = getattr(fra, name)
    export.restype = ctypes.c_int32
    export.argtypes = []
    count = export()
    return [fra.RetourChaine().decode("cp1252") for _ in range(count)]
