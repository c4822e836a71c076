# A click on a hidden button is a bad line: the driver stops with status 2.
get Label7.Caption
click Command9
get Label7.Caption
