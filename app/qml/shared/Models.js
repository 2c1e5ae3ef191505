.pragma library
// Lists as the application hands them to views: a JavaScript list, a C++ model or a ListModel.

// The number of rows; none for a missing list.
function count(model) {
    if (!model)
        return 0
    if (model.length !== undefined)
        return model.length
    if (typeof model.rowCount === "function")
        return model.rowCount()
    return model.count !== undefined ? model.count : 0
}

// The number of rows, read so that a binding calling this is evaluated again when rows come or go: a
// model tells of that through its count property, never through rowCount().
function watchedCount(model) {
    if (model && model.length === undefined && model.count !== undefined)
        return model.count
    return count(model)
}

// Whether the list is a C++ model (rows reached through index() and data()).
function isItemModel(model) {
    return !!model && model.length === undefined && typeof model.rowCount === "function"
}

// Row `row` of the list, or undefined where it has none. A C++ model answers with its display role.
function at(model, row) {
    if (row < 0 || row >= count(model))
        return undefined
    if (isItemModel(model))
        return model.data(model.index(row, 0))
    if (model.length !== undefined)
        return model[row]
    return model.get(row)
}

// Writes `value` into row `row`: a C++ model in place, a list value as a new list (a list changed in
// place tells no view). Answers the list the caller is to keep; a row it lacks changes nothing.
function withRow(model, row, value) {
    if (row < 0 || row >= count(model))
        return model
    if (isItemModel(model)) {
        model.setData(model.index(row, 0), value)
        return model
    }
    if (model.length !== undefined) {
        const copy = Array.from(model)
        copy[row] = value
        return copy
    }
    return model
}
