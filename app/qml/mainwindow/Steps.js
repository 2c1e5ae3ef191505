.pragma library
// The beat sequencer's step lists: one list per pattern, each holding row × step count + step.

// The lists with one step of `pattern` set to `on`, as new lists (views of a list replaced whole learn
// of the change; one changed in place would not), or null when the step is outside that pattern's list.
function withStep(patterns, pattern, flatIndex, on) {
    if (!patterns || pattern < 0 || pattern >= patterns.length)
        return null
    const steps = patterns[pattern]
    if (!steps || flatIndex < 0 || flatIndex >= steps.length)
        return null
    const changed = Array.from(steps)
    changed[flatIndex] = on
    const all = Array.from(patterns)
    all[pattern] = changed
    return all
}
