# The window opens: balloons 1, 8 and 5; the focus on the top aiming button, the arrow level with it.
focus
get Label6(11).Caption
get Label6(10).Caption
get Label6(12).Caption
get Image3(12).Picture
get Image6(1).Picture
get Image1(0).Top
get Command1(10).BackColor
get Command1(9).BackColor
get Label6(11).Left
get Label6(11).Top
get Label5(1).Caption
running
beeps
