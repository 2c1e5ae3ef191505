// bench_import: prints "bench <name> <figure>=<value>" lines, each against a baseline of the same run.
namespace zorvi::bench {
void bench_waveform_gpu();
}

int main() {
    zorvi::bench::bench_waveform_gpu();
    return 0;
}
