.pragma library

// The mixer's sizes, which a host needs before (or without) building a mixer: the floating tool window
// sizes a floating mixer by them whatever it hosts. Logical pixels.

// A strip's width, which is also the step from one strip to the next: the row is this times the
// channel count, so the master's right edge is the content's end.
var stripWidth = 100

// A strip's own need: its eight insert rows are always there, whatever the largest insert count.
var stripNeeds = 501
var headerHeight = 26
// The band under the strips where the scroll bar stands while they do not all fit sideways.
var scrollBarHeight = 10

// What a host must give the mixer, its header shown or not, to show the strips whole with the scroll
// bar under them: the content is never shorter.
function contentHeight(showHeader) {
    return stripNeeds + scrollBarHeight + (showHeader ? headerHeight : 0)
}
