extends Node
# One updating object: adds the frame time, like the engine benchmark's component.
var acc = 0.0
var tweened = 0.0
var ticks = 0

func _process(delta):
	acc += delta

func tick():
	ticks += 1
