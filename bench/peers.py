#!/usr/bin/python3
# The whole calling sequences of bench/ (loaders, computing exports and the accessors a
# host reads for its result sheet) beside NumPy, SciPy and statsmodels doing the same
# analysis on data of the same shape: one Markdown table of ours / best peer.
#
#   /usr/bin/python3 bench/peers.py --build build [--reps 5] [--only REGEX]
#
# Ours is the median of the benchmark's repetitions (Google Benchmark, in-process, the
# host's result arrays allocated once); each peer is timed the same way, one warm-up and
# then the median of --reps runs. Every figure is for one core.
import argparse
import json
import os
import re
import statistics
import subprocess
import time

for var in ("OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"):
    os.environ[var] = "1"

import numpy as np  # noqa: E402
from scipy import stats  # noqa: E402

rng = np.random.default_rng(20240601)


def timed(f, reps):
    f()
    runs = []
    for _ in range(reps):
        start = time.perf_counter()
        f()
        runs.append(time.perf_counter() - start)
    return statistics.median(runs)


def describe_peer():
    x = rng.normal(size=1048576)

    def run():
        return (x.mean(), x.var(ddof=1), x.std(ddof=1), np.median(x), np.percentile(x, [25, 75]), x.min(), x.max())

    return {"NumPy mean, var, std, median, percentile, min, max": run}


def ttest_peer():
    a, b = rng.normal(size=524288), rng.normal(size=524288) * 1.1 + 0.01

    def sheet():
        for v in (a, b):
            v.mean(), v.std(ddof=1), np.median(v), np.percentile(v, [25, 75])
        return stats.ttest_ind(a, b, equal_var=False)

    return {"SciPy ttest_ind (Welch) + NumPy figures per series (the sheet)": sheet,
            "SciPy ttest_ind (Welch) alone": lambda: stats.ttest_ind(a, b, equal_var=False)}


def anova_peer():
    groups = [rng.normal(size=100000) + 0.01 * g for g in range(10)]

    def sheet():
        for v in groups:
            v.mean(), v.std(ddof=1), np.percentile(v, [25, 50, 75])
        return stats.f_oneway(*groups)

    return {"SciPy f_oneway + NumPy figures per group (the sheet)": sheet, "SciPy f_oneway alone": lambda: stats.f_oneway(*groups)}


def qr_fit(design, y):
    q, r = np.linalg.qr(design)
    coef = np.linalg.solve(r, q.T @ y)
    fitted = design @ coef
    res = y - fitted
    lev = np.einsum("ij,ij->i", q, q)
    s2 = res @ res / (len(y) - design.shape[1])
    stud = res / np.sqrt(s2 * (1 - lev))
    return coef, res, lev, stud


def slr_peer():
    x = rng.normal(size=1000000)
    y = 0.5 * x + rng.normal(size=x.size)
    design = np.column_stack([np.ones_like(x), x])

    def run():
        coef, res, lev, stud = qr_fit(design, y)
        band = 1.96 * np.sqrt(res @ res / (len(y) - 2) * lev)
        dw = np.sum(np.diff(res) ** 2) / (res @ res)
        return coef, stud.max(), band, dw

    return {"NumPy QR with residuals, leverages, studentized, band": run}


def mlr_peer():
    x = rng.normal(size=(100000, 10))
    y = x @ (0.1 * np.arange(1, 11)) + rng.normal(size=100000)
    design = np.column_stack([np.ones(100000), x])
    return {"NumPy QR with leverages": lambda: qr_fit(design, y)}


def logit_peer():
    import statsmodels.api as sm

    x = rng.normal(size=(100000, 10))
    p = 1 / (1 + np.exp(-(x @ (0.1 * np.arange(1, 11)) - 0.2)))
    y = (rng.random(100000) < p).astype(float)
    design = sm.add_constant(x)
    return {"statsmodels Logit": lambda: sm.Logit(y, design).fit(disp=0)}


def km_peer():
    from statsmodels.duration.survfunc import SurvfuncRight, survdiff

    times = [rng.exponential(1.0 + 0.1 * g, 100000) for g in range(2)]
    status = [(rng.random(100000) < 0.8).astype(int) for _ in range(2)]

    def run():
        for t, s in zip(times, status):
            SurvfuncRight(t, s)
        return survdiff(np.concatenate(times), np.concatenate(status), np.repeat([0, 1], 100000))

    return {"statsmodels SurvfuncRight x2 + survdiff": run}


def pca_peer():
    x = rng.normal(size=(100000, 20))

    def run():
        z = (x - x.mean(0)) / x.std(0, ddof=1)
        c = np.corrcoef(x, rowvar=False)
        values, vectors = np.linalg.eigh(c)
        return values, z @ vectors

    return {"NumPy corrcoef + eigh + scores": run}


def lda_peer():
    k, n, p = 5, 100000, 10
    g = np.arange(n) % k
    x = rng.normal(size=(n, p)) + 0.05 * g[:, None] * np.arange(1, p + 1)

    def run():
        means = np.array([x[g == j].mean(0) for j in range(k)])
        centred = x - means[g]
        within = centred.T @ centred / (n - k)
        grand = x.mean(0)
        between = (np.bincount(g)[:, None] * (means - grand)).T @ (means - grand) / (k - 1)
        values, vectors = np.linalg.eig(np.linalg.solve(within, between))
        return values, x @ vectors.real

    return {"NumPy, the steps of a linear discriminant analysis": run}


def signrank_peer():
    x, y = rng.normal(size=1048576), rng.normal(size=1048576)
    d = np.round((x - y) * 100) / 100  # the differences that bench/ ranks, with ties
    return {"SciPy wilcoxon": lambda: stats.wilcoxon(d)}


def spearman_peer():
    x = rng.normal(size=1048576)
    y = x + rng.normal(size=x.size)
    return {"SciPy spearmanr": lambda: stats.spearmanr(x, y)}


def kendall_peer():
    x = rng.normal(size=65536)
    y = x + rng.normal(size=x.size)
    return {"SciPy kendalltau": lambda: stats.kendalltau(x, y)}


# workload, our benchmark (program, name), the peers
WORKLOADS = [
    ("describe 1,048,576", ("ztk_bench", "BM_SequenceDescribe"), describe_peer),
    ("t test 2 x 524,288", ("ztk_bench", "BM_SequenceTTest"), ttest_peer),
    ("ANOVA 10 x 100,000", ("ztk_bench", "BM_SequenceAnova"), anova_peer),
    ("simple regression 1,000,000", ("ztk_bench", "BM_SequenceSimpleRegression"), slr_peer),
    ("multiple regression 100,000, k = 10", ("ztk_bench", "BM_SequenceMultipleRegression"), mlr_peer),
    ("logistic 100,000, p = 10", ("ztk_bench", "BM_LogisticFit"), logit_peer),
    ("Kaplan-Meier + log-rank 2 x 100,000", ("ztk_med_bench", "BM_KaplanMeierLogRank/100000"), km_peer),
    ("LDA 100,000 x 10, 5 groups", ("ztk_bench", "BM_DiscriminantAnalysis"), lda_peer),
    ("PCA 100,000 x 20", ("ztk_bench", "BM_Pca"), pca_peer),
    ("Wilcoxon 1,048,576 pairs", ("ztk_bench", "BM_SignedRanks/1048576"), signrank_peer),
    ("Spearman 1,048,576", ("ztk_bench", "BM_Spearman/1048576"), spearman_peer),
    ("Kendall 65,536", ("ztk_bench", "BM_Kendall/65536"), kendall_peer),
]


def ours(build, program, names, reps):
    pattern = "^(" + "|".join(re.escape(n) for n in names) + ")$"
    out = subprocess.run([os.path.join(build, "bench", program), "--benchmark_filter=" + pattern,
                          "--benchmark_repetitions=%d" % reps, "--benchmark_format=json"],
                         check=True, capture_output=True, text=True).stdout
    runs = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") == "iteration":
            scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
            runs.setdefault(b["run_name"], []).append(b["real_time"] * scale)
    return {name: statistics.median(times) for name, times in runs.items()}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--reps", type=int, default=5)
    parser.add_argument("--only", default="")
    args = parser.parse_args()
    chosen = [w for w in WORKLOADS if re.search(args.only, w[0])]
    figures = {}
    for program in sorted({w[1][0] for w in chosen}):
        figures.update(ours(args.build, program, [w[1][1] for w in chosen if w[1][0] == program], args.reps))
    # The first peer of each workload does what the host's sequence does (for the t test
    # and the ANOVA, with the figures of the sheet); a second one, where there is one,
    # computes the test alone.
    print("| workload | ours s (benchmark) | peers s | ours / first peer | ours / best |")
    print("|---|---:|---|---:|---:|")
    for label, (_, name), peers in chosen:
        times = {peer: timed(f, args.reps) for peer, f in peers().items()}
        first, best = next(iter(times.values())), min(times.values())
        listed = "; ".join("%s %.3g" % (peer, t) for peer, t in times.items())
        print("| %s | %.3g (%s) | %s | %.2f | %.2f |" % (label, figures[name], name, listed, figures[name] / first,
                                                       figures[name] / best))


if __name__ == "__main__":
    main()
