#pragma once
#include <string>
#include <vector>

// Where Tab stops in the empty main window, from the focus box on: row by row through what a
// student chooses, the options, then the buttons. Further stops are buttons only.
inline const std::vector<std::string>& leeresHauptfensterTabFolge() {
    static const std::vector<std::string> folge = {
        "Schwerpunkt",
        "WahlFS1", "AbiFS1",  // the first language is written by rule in EF; FS2 is hidden
        "WahlNW1", "NW1BoxSchriftl", "AbiNW1",
        "WahlNW2", "NW2BoxSchriftl", "AbiNW2",
        "AbiDeu", "AbiMa",  // German and mathematics: written by rule, nothing to choose
        "ErsatzfachBut", "AbiSp",
        "WahlGW", "GWBoxSchriftl", "AbiGW",
        "WahlEt", "EtBoxSchriftl", "AbiEt",
        "WahlKM", "KMBoxSchriftl", "AbiKM",
        "WahlWa1", "Wa1BoxSchriftl", "AbiWa1",
        "WahlWa2", "Wa2BoxSchriftl",
        "WahlVK10",  // its written box is disabled while VK1 holds a deepening course
        "WahlPK",    // no deepening course in Q2.2 yet: VK3 hidden
        "VK10EntBox", "PKEntBox", "LitJNBox", "VK12JNBox",  // the three drops: disabled at start
        "Button2", "Button1", "AbiFaecherPruefen", "AufraeumenBut",
    };
    return folge;
}
