.pragma library
.import "Num.js" as Num
.import "Models.js" as Models

// One tick of the body's 50 ms timer: where the arrangement, its lanes and the sampler's drop zone
// are in the window, for the drop routing and the tool cursors, and the sampler's texts for its
// window. Written on every tick, whether anything moved or not; the whole canvas's rectangle (ruler
// included, where the tool cursors apply) is raised as canvasRectChanged every time too. The snap switch needs no copy here: the arrangement canvas binds
// it into ArrangementDrag at once.
function publish(ws, timeline, sampler, samplerInfo) {
    const canvas = ws.canvasOrigin
    const lanesHeight = Num.f32(ws.mainHeight - 25)

    timeline.x = canvas.x
    timeline.y = Num.f32(canvas.y + 25)
    timeline.w = ws.canvasWidth
    timeline.h = lanesHeight
    timeline.scrollX = ws.scrollX
    timeline.scrollY = ws.scrollY
    timeline.pixelsPerBeat = Num.f32(ws.zoomX * 40)
    timeline.rulerHeight = 25
    timeline.canvasY = canvas.y
    timeline.rowHeight = Num.f32(ws.zoomY * 64)
    timeline.trackCount = Models.count(ws.trackNames)

    sampler.x = Num.f32(ws.bodyOrigin.x + ws.dockX)
    sampler.y = Num.f32(ws.bodyOrigin.y + ws.dockY)
    sampler.w = ws.mainWidth
    sampler.h = ws.dockHeight
    sampler.visible = ws.panelOpen && ws.activePanel === 1

    samplerInfo.sampleName = ws.samplerSampleName
    samplerInfo.hasSample = ws.samplerHasSample
    samplerInfo.samplePath = ws.samplerSamplePath
    samplerInfo.sampleDetail = ws.samplerSampleDetail

    ws.canvasRectChanged(canvas.x, canvas.y, ws.canvasWidth, ws.mainHeight)
}
