-- The sprite race in LÖVE, on its fast path: one sprite batch, streamed. Takes the window's width and height.
-- The swarm, its frames and what is timed are those of bench/swarm.hpp.

local ffi = require("ffi")
ffi.cdef("void glFinish(void);")
local gl = ffi.load("libGL.so.1")

local SPRITES, SIDE, WARM_UP_FRAMES, FRAMES = 20000, 8, 20, 100

local function make_swarm(width, height)
  local state = 1
  local function next_unit()
    state = (state * 1664525 + 1013904223) % 4294967296
    return state / 4294967296
  end
  local limit_x, limit_y = width - SIDE, height - SIDE
  local xs, ys, speed_xs, speed_ys = {}, {}, {}, {}
  for i = 1, SPRITES do
    xs[i] = next_unit() * limit_x
    ys[i] = next_unit() * limit_y
    speed_xs[i] = next_unit() * 6 - 3
    speed_ys[i] = next_unit() * 6 - 3
  end
  local function step()
    for i = 1, SPRITES do
      xs[i] = xs[i] + speed_xs[i]
      ys[i] = ys[i] + speed_ys[i]
      if xs[i] < 0 or xs[i] > limit_x then speed_xs[i] = -speed_xs[i] end
      if ys[i] < 0 or ys[i] > limit_y then speed_ys[i] = -speed_ys[i] end
    end
  end
  return xs, ys, step
end

function love.run()
  local arguments = love.arg.parseGameArguments(arg)
  local width, height = tonumber(arguments[1]), tonumber(arguments[2])
  love.window.setMode(width, height, { vsync = 0, resizable = false })

  local pixels = love.image.newImageData(SIDE, SIDE)
  pixels:mapPixel(function() return 128 / 255, 128 / 255, 128 / 255, 128 / 255 end)
  local picture = love.graphics.newImage(pixels)
  picture:setFilter("linear", "linear")
  local batch = love.graphics.newSpriteBatch(picture, SPRITES, "stream")
  for _ = 1, SPRITES do batch:add(0, 0) end
  love.graphics.setBlendMode("alpha")

  local xs, ys, step = make_swarm(width, height)
  local frame_ms = {}
  return function()
    for frame = 1, WARM_UP_FRAMES + FRAMES do
      step()
      local start = love.timer.getTime()
      for i = 1, SPRITES do batch:set(i, xs[i], ys[i]) end
      love.graphics.origin()
      love.graphics.clear(0, 0, 0, 1)
      love.graphics.draw(batch)
      love.graphics.flushBatch()
      gl.glFinish()
      local ms = (love.timer.getTime() - start) * 1000
      if frame > WARM_UP_FRAMES then frame_ms[#frame_ms + 1] = ms end
      love.graphics.present()
      love.event.pump()
      for _ in love.event.poll() do end
    end
    table.sort(frame_ms)
    local _, _, _, device = love.graphics.getRendererInfo()
    io.write(string.format("renderer %s\nframe_ms %.3f\n", device, frame_ms[math.floor((#frame_ms - 1) * 0.5) + 1]))
    io.flush()
    return 0
  end
end
