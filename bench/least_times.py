#!/usr/bin/env python3
"""The conversions' table of bench/README.md from a bench_numbers JSON output:
the least real time of each benchmark's repetitions, ours / peer by kind.
    bench_numbers --benchmark_filter='^(RealText|to_chars general 15|RealFromText|from_chars)(, .*)?$' \\
        --benchmark_repetitions=30 --benchmark_enable_random_interleaving=true --benchmark_min_time=0.1 \\
        --benchmark_out=numbers.json --benchmark_out_format=json
    bench/least_times.py numbers.json
The least, not the mean: on a shared machine the others' load only ever adds."""
import collections
import json
import sys

times = collections.defaultdict(list)
for run in json.load(open(sys.argv[1]))["benchmarks"]:
    if run.get("run_type") == "iteration":
        times[run["run_name"]].append(run["real_time"])
for kind in ["", ", integers", ", short decimals", ", bit patterns"]:
    cells = []
    for ours, peer in [("RealText", "to_chars general 15"), ("RealFromText", "from_chars")]:
        a, b = min(times[ours + kind]), min(times[peer + kind])
        cells.append(f"{ours} / {peer} {a / b:.2f} ({a:.0f} / {b:.0f} ns)")
    print(f"{kind[2:] or 'the mix':15}  " + "   ".join(cells))
