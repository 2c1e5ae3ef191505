import QtQuick
import QtTest
import Zorvi
import Zorvi.markup

TestCase {
    name: "NumberText"

    function test_readout_texts_data() {
        return [
            { tag: "whole, halves away", text: NumberText.whole(-2.5), expected: "-3" },
            { tag: "whole drops the sign of zero", text: NumberText.whole(-0.3), expected: "0" },
            { tag: "shortest, whole", text: NumberText.shortest(4), expected: "4" },
            { tag: "shortest of a float", text: NumberText.shortest(0.1 + 0.2), expected: "0.3" },
            { tag: "shortest, no exponent", text: NumberText.shortest(1e-7), expected: "0.0000001" },
            { tag: "shortest, separator", text: NumberText.shortest(-3.5, ","), expected: "-3,5" },
            { tag: "fixedEven, exact value below the half", text: NumberText.fixedEven(2.675, 2), expected: "2.67" },
            { tag: "fixedEven, tie to even", text: NumberText.fixedEven(-26.25, 1), expected: "-26.2" },
            { tag: "fixedEven keeps -0.0", text: NumberText.fixedEven(-0.03, 1), expected: "-0.0" },
            { tag: "fixedEven, separator", text: NumberText.fixedEven(-3.75, 1, ","), expected: "-3,8" },
            { tag: "not a number", text: NumberText.shortest(NaN), expected: "NaN" },
            { tag: "infinity", text: NumberText.whole(-Infinity), expected: "-inf" },
        ]
    }

    function test_readout_texts(data) {
        compare(data.text, data.expected)
    }
}
