extends SceneTree
# N objects updating every frame, 200 endless float tweens and 200 repeating timers; prints the mean frame
# time over the measured frames. Usage (under a display):
#   godot3 --path tests/bench/godot --fixed-fps 60 --disable-render-loop --audio-driver Dummy \
#       -s frame_peer.gd -- 10000
const WARMUP = 60
const MEASURED = 600

var frames = 0
var started_us = 0
var count = 1000

func _init():
	var args = OS.get_cmdline_args()
	for a in args:
		if a.is_valid_integer():
			count = int(a)
	var worker = load("res://Worker.gd")
	var workers = []
	for i in range(count):
		var n = Node.new()
		n.set_script(worker)
		n.name = "w%d" % i
		root.add_child(n)
		workers.append(n)
	for i in range(200):
		var t = Tween.new()
		t.repeat = true
		root.add_child(t)
		t.interpolate_property(workers[i % count], "tweened", 0.0, 1.0, 0.5 + 0.01 * (i % 50),
			Tween.TRANS_QUAD, Tween.EASE_OUT)
		t.start()
	for i in range(200):
		var tm = Timer.new()
		tm.wait_time = 0.5
		tm.autostart = true
		root.add_child(tm)
		tm.connect("timeout", workers[(500 + i) % count], "tick")

func _idle(_delta):
	frames += 1
	if frames == WARMUP:
		started_us = OS.get_ticks_usec()
	elif frames == WARMUP + MEASURED:
		var us = float(OS.get_ticks_usec() - started_us) / MEASURED
		var w = root.get_child(0)
		print("godot_frame objects=%d us_per_frame=%.2f ns_per_object=%.1f acc0=%.2f" % [count, us, us * 1000.0 / count, w.acc])
		quit()
	return false
