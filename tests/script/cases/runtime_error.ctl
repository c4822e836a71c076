# A caption that is not a number makes the next spawn fail: the runtime reports it, status 1.
set Label7.Caption not a number
set Command2.Value True
get Label7.Caption
