-- pandoc filter: a code block of class "sample" shows the file that its "src"
-- attribute names (from the package's top folder), read when the statement is
-- rendered, so the examples are always the plan's own files. CR LF line ends
-- are shown as plain line ends; a missing file stops the rendering.
function CodeBlock(block)
  if not block.classes:includes("sample") then return nil end
  local path = block.attributes["src"]
  local file = io.open(path, "rb")
  if not file then error("sample file not found: " .. tostring(path)) end
  local text = file:read("a")
  file:close()
  block.text = text:gsub("\r\n", "\n"):gsub("\n$", "")
  block.attributes["src"] = nil
  return block
end
