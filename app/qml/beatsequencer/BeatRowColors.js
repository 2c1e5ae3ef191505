.pragma library

// The beat rows' colours kept apart from the defaults of their places. Every pattern has rows of its
// own, so the kept colours are held per pattern: `kept[pattern][row]` is a picked colour or the number
// of the default colour a row keeps after it moved (which still follows the theme). An edit of one
// pattern's rows never touches another pattern's entry. Each function returns a new object, so a
// binding on it sees the change.

// The colours `count` rows of `pattern` show.
function colorsOf(kept, pattern, count, defaults) {
    const own = kept[pattern] || {}
    const out = []
    for (let i = 0; i < count; ++i) {
        const k = own[i]
        out.push(k === undefined ? defaults[i % defaults.length] : typeof k === "number" ? defaults[k] : k)
    }
    return out
}

function withPick(kept, pattern, row, colour) {
    const own = Object.assign({}, kept[pattern] || {})
    own[row] = colour
    return withEntry(kept, pattern, own)
}

// Row `row` of `pattern`'s `rowCount` rows removed: it takes its colour with it, and the rows below
// keep the colours they show, picked or not, as they move up.
function withoutRow(kept, pattern, row, rowCount, defaultCount) {
    const before = kept[pattern] || {}
    const own = {}
    for (const key in before) {
        if (Number(key) < row)
            own[key] = before[key]
    }
    for (let i = row + 1; i < rowCount; ++i)
        own[i - 1] = before[i] !== undefined ? before[i] : i % defaultCount
    return withEntry(kept, pattern, own)
}

// Pattern `pattern` removed: the patterns after it move down one place with their colours.
function withoutPattern(kept, pattern) {
    const out = {}
    for (const key in kept) {
        const p = Number(key)
        if (p !== pattern)
            out[p < pattern ? p : p - 1] = kept[key]
    }
    return out
}

function withEntry(kept, pattern, own) {
    const out = Object.assign({}, kept)
    out[pattern] = own
    return out
}
