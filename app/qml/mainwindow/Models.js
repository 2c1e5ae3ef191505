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
