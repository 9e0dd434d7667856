-- The window is opened by main.lua, at the size that the race asks for.
function love.conf(t)
  t.window = false
  t.modules.audio = false
  t.modules.sound = false
  t.modules.joystick = false
  t.modules.physics = false
end
