{
  "nextNodeSfx": "sfx_click.mp3",
  "initSprites": [
    {"frameName": "storyBoxSmall.png", "x": -8, "y": 8, "anchorX": 1, "anchorY": 0, "relativeType": 2},
    {"frameName": "girl.png", "x": -88, "y": 0, "anchorY": 0, "relativeType": 2, "scaleX": 0.65, "scaleY": 0.65, "isFlipX": 1}
  ],
  "talkNodes": [
    {"content": {"content": "糟糕，石油用完了，步兵也冲不过碉堡！\n等等……是总部的坦克，还带来了油料！",
                 "x": -668, "y": 104, "anchorX": 0, "anchorY": 1, "relativeType": 2},
     "name": {"content": "副官", "x": -668, "y": 126, "anchorX": 0, "relativeType": 2, "size": 26, "r": 255, "g": 200, "b": 60}}
  ]
}
