#pragma once
// The metronome's timing against the beat, offline: prints "bench click-offset samples=..."; 1 when a run clicked
// a wrong number of times.
int bench_click_offset();
