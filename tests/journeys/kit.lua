-- The sampler of the interface kit: a field, a slider, tabs and a modal dialog.
launch{page="kit"}
wait_for("KitSampler")
shot("kit")

-- The field counts characters and not bytes, and takes eight.
type_text("m_pEditName", "真田源次郎信繁左卫门佐\n")
assert(find("m_pEditName").text == "真田源次郎信繁左")

local function troops()
    return tonumber(find("m_pLabelValue").text)
end

-- Takes the knob where it stands, and pulls it to that share of the track.
local function slide_to(share)
    local slider = find("m_pSlider")
    local left = slider.x - slider.width / 2
    drag({left + slider.width * troops() / 500, slider.y}, {left + slider.width * share, slider.y}, 0.3)
end

assert(troops() == 300)
slide_to(1.2)
assert(troops() == 500, "the slider stops at its end")
slide_to(0.5)
local chosen = troops()
assert(math.abs(chosen - 250) <= 10)

tap("军情")
assert(find("松风关") and not find("m_pSlider"))
shot("kit-list")
tap("点兵")

tap("onButtonOpenDialog")
wait_for("KitDialog")
wait(0.3)
shot("kit-dialog")

-- The button still shows beside the dialog, but no tap falls through to it.
tap("onButtonReset")
assert(troops() == chosen, "a tap fell through the dialog")

tap("知道了")
wait(0.5)
assert(not find("KitDialog"))

-- The first showing has filled the caches, so a second must leave nothing more.
local objects = stats().live_objects
tap("onButtonOpenDialog")
wait(0.3)
tap("onButtonCloseForm")
assert(stats().live_objects == objects, "the dialog left objects behind")

tap("onButtonReset")
assert(troops() ~= chosen, "the page answers again")
