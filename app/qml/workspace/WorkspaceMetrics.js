.pragma library
.import "Num.js" as Num
.import "Models.js" as Models

// Where the arrangement, its lanes and the sampler's drop zone are in the window, for the drop routing
// and the tool cursors, and the sampler's texts for its window. `measure` reads every input the
// published values come from, so a binding on it is re-evaluated whenever one of them changes, and
// only then: nothing is published while nothing moves. The snap switch needs no copy here: the
// arrangement canvas binds it into ArrangementDrag at once.

function measure(ws) {
    const canvas = ws.canvasOrigin
    return {
        timeline: {
            x: canvas.x,
            y: Num.f32(canvas.y + 25),
            w: ws.canvasWidth,
            h: Num.f32(ws.mainHeight - 25),      // the lanes' visible height, for the drop routing
            scrollX: ws.scrollX,
            scrollY: ws.scrollY,
            pixelsPerBeat: Num.f32(ws.zoomX * 40),
            rulerHeight: 25,
            canvasY: canvas.y,
            rowHeight: Num.f32(ws.zoomY * 64),
            trackCount: Models.watchedCount(ws.trackNames)
        },
        sampler: {
            x: Num.f32(ws.bodyOrigin.x + ws.dockX),
            y: Num.f32(ws.bodyOrigin.y + ws.dockY),
            w: ws.mainWidth,
            h: ws.dockHeight,
            visible: ws.panelOpen && ws.activePanel === 1
        },
        samplerInfo: {
            sampleName: ws.samplerSampleName,
            hasSample: ws.samplerHasSample,
            samplePath: ws.samplerSamplePath,
            sampleDetail: ws.samplerSampleDetail
        },
        // The whole canvas, ruler included: the tool cursors apply over all of it.
        canvasRect: [canvas.x, canvas.y, ws.canvasWidth, ws.mainHeight]
    }
}

// Writes what `measure` found, in this order: TimelineMetrics, SamplerMetrics, SamplerInfo. A value
// a singleton already holds raises no change there.
function publish(measured, timeline, sampler, samplerInfo) {
    for (const [target, values] of [[timeline, measured.timeline], [sampler, measured.sampler],
                                    [samplerInfo, measured.samplerInfo]]) {
        for (const name in values)
            target[name] = values[name]
    }
}

// Whether two canvas rectangles are the same.
function sameRect(a, b) {
    return !!a && !!b && a.every((v, i) => v === b[i])
}
