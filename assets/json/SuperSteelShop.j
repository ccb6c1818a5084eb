{
  "cardId": 61, "name": "超级炼钢厂", "spriteFileName": "superKC.png", "rarity": 0,
  "descInfo": [
    {"icon": "healthIcon.png", "label": "更加坚固"},
    {"icon": "ironIcon.png", "label": "产量远超普通炼钢厂"}
  ]
}
