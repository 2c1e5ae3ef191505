import QtQuick
import QtTest
import Zorvi

TestCase {
    name: "Theme"
    function test_default() { compare(Theme.clampedIndex, 0) }
}
