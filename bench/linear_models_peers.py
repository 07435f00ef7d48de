#!/usr/bin/python3
# NumPy and statsmodels doing the work of bench/linear_models_bench.cpp on data of the
# same shape, for the ratios quoted in the README: the analysis of covariance of 4 groups
# sharing 1,048,576 rows, two lines of 1,048,576 pairs each with their bands, and the
# repeated-measures rewrite of 262,144 subjects of 4 measures followed by Pearson's r.
# The shared comparison kit has no workload for these analyses. Run: /usr/bin/python3 THIS
import time

import numpy as np
import pandas as pd
import statsmodels.api as sm
from statsmodels.formula.api import ols

ROWS = 1048576
rng = np.random.default_rng(20261224)


def best(f, reps=5):
    f()
    t = 1e9
    for _ in range(reps):
        start = time.perf_counter()
        f()
        t = min(t, time.perf_counter() - start)
    return t


G = 4
n = ROWS // G
x = rng.normal(50, 10, (G, n))
y = (1 + np.arange(G)[:, None] / 10) * x + np.arange(G)[:, None] + rng.normal(0, 2, (G, n))
g = np.repeat(np.arange(G), n)
X, Y = x.ravel(), y.ravel()


def ancova_sums():
    # Within-group sums by bincount: separate slopes, common slope, pooled line.
    cnt = np.bincount(g)
    mx, my = np.bincount(g, X) / cnt, np.bincount(g, Y) / cnt
    dx, dy = X - mx[g], Y - my[g]
    sxx, syy, sxy = np.bincount(g, dx * dx), np.bincount(g, dy * dy), np.bincount(g, dx * dy)
    separate = (syy - sxy**2 / sxx).sum()
    common = syy.sum() - sxy.sum() ** 2 / sxx.sum()
    xc, yc = X - X.mean(), Y - Y.mean()
    return separate, common, (yc @ yc) - (xc @ yc) ** 2 / (xc @ xc)


def ancova_lstsq():
    rows = np.arange(X.size)
    d = np.zeros((X.size, 2 * G))
    d[rows, g] = 1
    d[rows, G + g] = X
    np.linalg.lstsq(d, Y, rcond=None)
    np.linalg.lstsq(np.column_stack([d[:, :G], X]), Y, rcond=None)
    np.linalg.lstsq(np.column_stack([np.ones_like(X), X]), Y, rcond=None)


frame = pd.DataFrame({"x": X, "y": Y, "g": g.astype(str)})


def ancova_statsmodels():
    sm.stats.anova_lm(ols("y ~ x * g", frame).fit())
    sm.stats.anova_lm(ols("y ~ x + g", frame).fit())


lx = [rng.normal(0, 1, ROWS) for _ in range(2)]
ly = [(2 + k) * lx[k] + rng.normal(0, 1, ROWS) for k in range(2)]


def two_lines():
    fits = []
    for xs, ys in zip(lx, ly):
        dx, dy = xs - xs.mean(), ys - ys.mean()
        sxx, sxy, syy = dx @ dx, dx @ dy, dy @ dy
        a = sxy / sxx
        b = ys.mean() - a * xs.mean()
        s2 = (syy - sxy * sxy / sxx) / (ROWS - 2)
        w = 1.96 * np.sqrt((dx * dx / sxx + 1 / ROWS) * s2)
        fitted = a * xs + b
        _ = fitted + w, fitted - w
        fits.append((a, s2 / sxx))
    return abs(fits[0][0] - fits[1][0]) / np.sqrt(fits[0][1] + fits[1][1])


S = ROWS // 4
sx = rng.normal(0, 1, (S, 4)) + np.arange(S)[:, None] / 1000
sy = 0.5 * sx + rng.normal(0, 1, (S, 4))


def poon():
    mx, my = sx.mean(1), sy.mean(1)
    dx, dy = sx.std(1, ddof=1), sy.std(1, ddof=1)
    z = (sy - my[:, None]) / dy[:, None]
    z = dx[:, None] * z / dx.mean() + (mx - mx.mean())[:, None] / dx.mean()
    return np.corrcoef(sx.ravel(), (z * dy.mean() + my.mean()).ravel())[0, 1]


def subject_means():
    return np.corrcoef(sx.mean(1), sy.mean(1))[0, 1]


for name, f, reps in [("ancova, numpy bincount", ancova_sums, 5), ("ancova, numpy lstsq", ancova_lstsq, 3),
                      ("ancova, statsmodels anova_lm", ancova_statsmodels, 1), ("two lines, numpy", two_lines, 5),
                      ("Poon, numpy", poon, 5), ("subject means, numpy", subject_means, 5)]:
    print(f"{name:32s} {best(f, reps) * 1000:9.1f} ms")
